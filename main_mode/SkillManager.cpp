/*
 * Holds the owned skills of the level in memory and decides which skill a win offers. Awake fills
 * the list from the store; charging and claiming change only the list, and nothing is written back
 * until SaveOwnedSkills is called. The per-skill getters and setters search the list through
 * Owned, while names, levels to reach and effect values come from the shipped catalogue. The debug
 * state reads the same list together with the cards on the panel.
 */
#include "main_mode/SkillManager.h"

#include <sstream>

#include "foundation/DebugState.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillCaster.h"
#include "main_mode/SkillsSaveManager.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

// Default decimal form: 3 -> "3", 0.3 -> "0.3".
std::string Decimal(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void ReplaceAll(std::string& text, const std::string& tag, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contained the tag could
    // not cause an endless loop.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

}  // namespace

namespace {

nlohmann::json SkillsState() {
    nlohmann::json list = nlohmann::json::array();
    const SkillManager* skills = SkillManager::instance();
    if (!skills) return list;
    const SkillCaster* caster = SkillCaster::instance();
    for (const SkillsSaveData& s : skills->skills) {
        // Readiness comes from the card's visible fill, not from the saved charge. It stays false
        // while the panel is hidden, and also while a card with 0 missing is still filling up on
        // screen.
        bool ready = false;
        if (caster && caster->PanelShowing())
            for (const SkillCard* card : caster->skillCards)
                ready = ready || (card->skillType == s.skilltype && card->Ready());
        list.push_back({{"skill", SkillName(s.skilltype)}, {"level", s.skillLevel}, {"missing", s.skillLockPercentage},
                        {"ready", ready}});
    }
    return list;
}

}  // namespace

void SkillManager::Awake() {
    LoadOwnedSkills();
    // Reads the current instance when asked, so a reload never leaves it stale.
    DebugState::Register("skills", SkillsState);
}

void SkillManager::LoadOwnedSkills() { skills = SkillsSaveManager::GetOwnedSkills(); }

void SkillManager::SaveOwnedSkills() const { SkillsSaveManager::SaveOwnedSkills(skills); }

// Compares with >=, so a skill passed over at an earlier win is still offered later, one skill per
// win in catalogue order. With start 2 and unlockLevel 3, the first win that qualifies is at level
// index 4, since 4 + 1 >= 5.
const ScriptableSkillInfo* SkillManager::SkillToUnlock(int levelIndex) const {
    const int start = StoredRange::Read(GameSettings::SkillExperimentStartLevel, 0, CheckedSettings::kMaxLevelIndex);
    for (const ScriptableSkillInfo& info : SkillCatalog::Shipped().skills)
        if (!CheckIfAlreadyHave(info.skillType) && levelIndex + 1 >= start + info.unlockLevel) return &info;
    return nullptr;
}

bool SkillManager::CheckForSkillUnlockPanel() {
    const ScriptableSkillInfo* info = SkillToUnlock(CheckedSettings::LevelIndex());
    // Without a handler the answer is false, so the caller does not wait for a panel that nobody
    // opens.
    if (!info || !openUnlockPanel) return false;
    openUnlockPanel(info->skillType, kUnlockPanelDelay);
    if (auto* events = SpinnerMergeEventManager::instance()) events->SkillUnlock(SkillName(info->skillType));
    return true;
}

// The pointer leads into the vector: it must not be kept across ClaimSkill or LoadOwnedSkills,
// which can move or replace the elements.
SkillsSaveData* SkillManager::Owned(SkillTypes type) {
    for (SkillsSaveData& s : skills)
        if (s.skilltype == type) return &s;
    return nullptr;
}

const SkillsSaveData* SkillManager::Owned(SkillTypes type) const {
    for (const SkillsSaveData& s : skills)
        if (s.skilltype == type) return &s;
    return nullptr;
}

// 0 means not owned, as owned levels start at 1.
int SkillManager::GetSkillLevel(SkillTypes type) const {
    const SkillsSaveData* s = Owned(type);
    return s ? s->skillLevel : 0;
}

// A skill that is not owned also gives 0, the same number as a fully charged one, so ownership has
// to be checked separately.
float SkillManager::GetSkillFillAmount(SkillTypes type) const {
    const SkillsSaveData* s = Owned(type);
    return s ? s->skillLockPercentage : 0.0f;
}

void SkillManager::SetSkillFillAmount(SkillTypes type, float missing) {
    // A charge for a skill that is not owned is dropped; no entry is created.
    if (SkillsSaveData* s = Owned(type)) s->skillLockPercentage = missing;
}

const ScriptableSkillInfo* SkillManager::GetSkillInfo(SkillTypes type) { return SkillCatalog::Shipped().Find(type); }

// Keeps one entry per type: claiming an owned skill again changes neither its level nor its
// charge.
void SkillManager::ClaimSkill(const SkillsSaveData& data) {
    if (!CheckIfAlreadyHave(data.skilltype)) skills.push_back(data);
}

std::string SkillManager::GetDescription(const ScriptableSkillInfo& info) const {
    // Level 0 is passed on for a skill that is not owned, which is the case when the unlock panel
    // describes it before the claim.
    const int level = GetSkillLevel(info.skillType);
    std::string text = info.skillDescription;
    ReplaceAll(text, "<X>", "<color=#55FF53>" + Decimal(info.GetFirstSkillEffect(level)) + "</color>");
    ReplaceAll(text, "<Y>", "<color=#55FF53>" + Decimal(info.GetSecondSkillEffect(level)) + "</color>");
    return text;
}
