#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// What a merge of two spinners of a template produces, and whether the
// template is the last level.
struct SpawnChar {
    std::string currentLevel;  // level category: "Top1" .. "Top50", "Top100"
    int upperForm = -1;        // template index of the merge result; -1 on the last
    bool maxForm = false;
};

// One authored spinner template (player or enemy), from content/spinners.json.
// Levels are 1-based: template index = level - 1.
struct SpinnerTemplate {
    std::string name;  // "Top3", "Enemy3"
    int level = 1;
    float health = 100;
    float damage = 10;
    float moveSpeed = 1;
    float hitReward = 1;  // coins per landed hit, before level scaling
    // Look: radius in world units, blade count and two colours.
    float radius = 0.5f;
    int blades = 3;
    eng::Color primary = eng::Color::Rgb(0x3fa9f5);
    eng::Color secondary = eng::Color::Rgb(0xffffff);
    SpawnChar spawnChar;
};

// The ordered template lists of the main mode.
class SpinnerCatalog {
public:
    const std::vector<SpinnerTemplate>& players() const { return players_; }
    const std::vector<SpinnerTemplate>& enemies() const { return enemies_; }
    // Index clamped to the list, so look-ups never fall outside it.
    const SpinnerTemplate& Player(int index) const;
    const SpinnerTemplate& Enemy(int index) const;
    int PlayerCount() const { return static_cast<int>(players_.size()); }
    int EnemyCount() const { return static_cast<int>(enemies_.size()); }

    // Reads and checks `file`; false with "<file>: <field>: <problem>".
    static bool Load(const std::filesystem::path& file, SpinnerCatalog& out, std::string& error);
    // The shipped catalogue; a load failure is logged and a generated
    // fallback catalogue is used, so the game still starts.
    static const SpinnerCatalog& Shipped();

private:
    std::vector<SpinnerTemplate> players_;
    std::vector<SpinnerTemplate> enemies_;
};
