#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// The shape of a boss's attacking parts.
enum class BossAttackKind { hammer, blade, spike };

// One authored boss (content/bosses.json). Health and damage are not authored:
// they are set from the player's board when the fight starts.
struct BossTemplate {
    std::string name;
    float radius = 1.0f;  // body, world units
    int bodySides = 6;    // outline of the armoured shell
    eng::Color primary = eng::Color::Rgb(0xf97316);
    eng::Color secondary = eng::Color::Rgb(0xfde68a);
    float spinDegreesPerSecond = 90;  // how fast the attacking parts circle
    BossAttackKind attackKind = BossAttackKind::hammer;
    int attackCount = 2;       // parts spread evenly round the body
    float attackReach = 1.4f;  // centre of a part from the body's centre
    float attackSize = 0.5f;   // part diameter
    float attackDamage = 1.0f; // kept for the battle rules; not read by them yet
};

class BossCatalog {
public:
    const std::vector<BossTemplate>& bosses() const { return bosses_; }
    // Index clamped to the list.
    const BossTemplate& Boss(int index) const;
    int Count() const { return static_cast<int>(bosses_.size()); }

    static bool Load(const std::filesystem::path& file, BossCatalog& out, std::string& error);
    // On a load failure logs the error and uses one built-in boss.
    static const BossCatalog& Shipped();

private:
    std::vector<BossTemplate> bosses_;
};
