#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "main_mode/SkillsSaveData.h"

// The player's owned skills for this level (scene singleton of the main
// scene): loaded from the store when created, unlocked by a win that reaches
// a skill's level, saved by the level flow before the next level or a retry.
class SkillManager : public CustomSingleton<SkillManager> {
public:
    static constexpr float kUnlockPanelDelay = 1.0f;  // game seconds from the win to the panel

    std::vector<SkillsSaveData> skills;
    // Opens the unlock panel for a skill; set by the scene that builds it.
    std::function<void(SkillTypes, float delay)> openUnlockPanel;

    void Awake() override;
    void LoadOwnedSkills();
    void SaveOwnedSkills() const;
    // At a win, before the level index rises: offers the first skill in card
    // order that is not owned and whose level is reached; true when a panel
    // will open (the win panel then waits for its confirmation).
    bool CheckForSkillUnlockPanel();
    // The skill a win at `levelIndex` would offer, or none.
    const ScriptableSkillInfo* SkillToUnlock(int levelIndex) const;

    bool CheckIfAlreadyHave(SkillTypes type) const { return Owned(type) != nullptr; }
    int GetSkillLevel(SkillTypes type) const;
    float GetSkillFillAmount(SkillTypes type) const;
    void SetSkillFillAmount(SkillTypes type, float missing);
    static const ScriptableSkillInfo* GetSkillInfo(SkillTypes type);
    void ClaimSkill(const SkillsSaveData& data);
    // The description with "<X>" / "<Y>" replaced by the effect values at the
    // owned level (the first level's while not owned).
    std::string GetDescription(const ScriptableSkillInfo& info) const;

    SkillsSaveData* Owned(SkillTypes type);
    const SkillsSaveData* Owned(SkillTypes type) const;
};
