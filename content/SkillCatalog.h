#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The skills a main-mode player can own, in card order (content/skills.json).
enum class SkillTypes { freeze = 0, heal = 1, frenzy = 2 };

// "freeze", "heal", "frenzy": also the stored keys of the owned skills.
const char* SkillName(SkillTypes type);
inline constexpr std::array<SkillTypes, 3> kSkillOrder{SkillTypes::freeze, SkillTypes::heal, SkillTypes::frenzy};

// One authored skill. Lists are indexed by skill level - 1 and clamped, so a
// level beyond the list reads its last entry.
struct ScriptableSkillInfo {
    SkillTypes skillType = SkillTypes::freeze;
    int maxSkillLevel = 1;
    int unlockLevel = 5;  // levels after the skill start level
    std::vector<float> skillChargeUpStep;               // charge one hit gives, before multipliers
    std::vector<std::vector<float>> skillEffects;       // effect 0, effect 1: values by level
    std::string skillDescription;                        // "<X>" / "<Y>" become effect 0 / 1

    float GetSkillChargeUpStep(int level) const;
    float GetFirstSkillEffect(int level) const { return Effect(0, level); }
    float GetSecondSkillEffect(int level) const { return Effect(1, level); }

private:
    float Effect(size_t which, int level) const;
};

class SkillCatalog {
public:
    // Every type exactly once, in card order (freeze, heal, frenzy).
    std::vector<ScriptableSkillInfo> skills;

    const ScriptableSkillInfo* Find(SkillTypes type) const;

    static bool Load(const std::filesystem::path& file, SkillCatalog& out, std::string& error);
    // On a load failure reports it (the game stops at start) and holds a
    // built-in catalogue of the same shape.
    static const SkillCatalog& Shipped();
};
