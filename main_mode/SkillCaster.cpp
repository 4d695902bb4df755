/*
 * Charges the skill cards from the player's hits and turns a cast card into an effect on the
 * fighters. EnablePanel pairs cards with catalogue entries by index and starts each owned one from
 * its saved charge. ChargeAbilities then writes every new charge to both the card and
 * SkillManager, so the display and the saved list agree. CastSkill empties the card and applies
 * the effect to the enemies or the players. Each fighter hit gets a buff object from buffs_, which
 * LateUpdate moves along and takes back when its animation ends.
 */
#include "main_mode/SkillCaster.h"

#include <algorithm>

#include "content/visuals/SkillBuffVisual.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/CharacterBase.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillManager.h"
#include "main_mode/TuningManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/ui/UiButton.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

// An index past the end gives the neutral factor 1: with two multipliers in the list, the card at
// index 2 charges at its plain rate.
float TuningAt(const std::vector<float>& list, size_t i) { return i < list.size() ? list[i] : 1.0f; }

TuningManager* Tuning() { return TuningManager::instance(); }

}  // namespace

void SkillCaster::Awake() {
    if (panel) panel->SetActive(false);
}

void SkillCaster::EnablePanel() {
    SkillManager* skills = SkillManager::instance();
    if (panel) panel->SetActive(true);
    const auto& catalogue = SkillCatalog::Shipped().skills;
    // The same offset is used by SkillManager::SkillToUnlock, so label and unlock move together.
    // With start 0 and unlockLevel 3, the win at level index 2 offers the skill and the locked
    // card shows 3 + 0 + 1 = 4, the level after that win.
    const int start = StoredRange::Read(GameSettings::SkillExperimentStartLevel, 0, CheckedSettings::kMaxLevelIndex);
    // Stops at the shorter of the two lists, so a surplus card keeps its state and a surplus skill
    // has no card.
    for (size_t i = 0; i < skillCards.size() && i < catalogue.size(); ++i) {
        SkillCard& card = *skillCards[i];
        const ScriptableSkillInfo& info = catalogue[i];
        // Undoes SlowlyDisableCanvas, which leaves the buttons off when it closes the panel.
        if (card.skillCardButon) card.skillCardButon->interactable = true;
        if (const SkillsSaveData* owned = skills ? skills->Owned(info.skillType) : nullptr)
            card.SetupUnlocked(info.skillType, owned->skillLockPercentage);
        else
            card.SetupLocked(info.unlockLevel + start + 1);
    }
}

bool SkillCaster::PanelShowing() const { return panel && panel->activeInHierarchy(); }

// Taps are refused at once, while the panel itself stays visible for another 0.3 seconds.
void SkillCaster::SlowlyDisableCanvas() {
    for (SkillCard* card : skillCards)
        if (card->skillCardButon) card->skillCardButon->interactable = false;
    if (panel && panel->activeSelf()) Invoke("SkillPanelClose", 0.3f, [this] { panel->SetActive(false); });
}

void SkillCaster::ChargeAbilities() {
    SkillManager* skills = SkillManager::instance();
    const TuningManager* tuning = Tuning();
    for (size_t i = 0; i < skillCards.size(); ++i) {
        SkillCard& card = *skillCards[i];
        // Without a SkillManager no card charges, because the new value could not be kept for the
        // next level.
        if (card.cardType == SkillCard::CardType::locked || !skills) continue;
        const ScriptableSkillInfo* info = SkillManager::GetSkillInfo(card.skillType);
        if (!info || !skills->CheckIfAlreadyHave(card.skillType)) continue;
        const float step = info->GetSkillChargeUpStep(skills->GetSkillLevel(card.skillType));
        const float multiplier = tuning ? TuningAt(tuning->skillFillMultipliers, i) : 1.0f;
        // The missing charge falls by three times the step: with a step of 0.1 and a multiplier of
        // 1 it goes 1, 0.7, 0.4, 0.1 and then stops at 0. The clamp matters because a card is
        // ready only when its fill is exactly 0.
        card.skillLockPercentage = std::max(card.skillLockPercentage - kChargeScale * step * multiplier, 0.0f);
        skills->SetSkillFillAmount(card.skillType, card.skillLockPercentage);
    }
    // Raised once after the loop, even if no card changed, so a listener sees all cards with their
    // new charge.
    charged.Raise();
}

void SkillCaster::CastSkill(SkillCard& card) {
    // Listeners run before the card is emptied and before castCount rises, so they still see the
    // state in which the card was cast.
    cast.Raise();
    if (auto* events = SpinnerMergeEventManager::instance()) events->SkillClick(SkillName(card.skillType));
    card.CastIt();
    ++castCount;
    ApplyEffectEasyToUse(card.skillType);
}

// Can run without a card: it needs only the type, reads the level from SkillManager and falls back
// to level 1 when there is none.
void SkillCaster::ApplyEffectEasyToUse(SkillTypes type) {
    GameManager* gm = GameManager::instance();
    const SkillManager* skills = SkillManager::instance();
    const ScriptableSkillInfo* info = SkillManager::GetSkillInfo(type);
    if (!gm || !info) return;
    VibratePop::Vibrate();
    const int level = skills ? skills->GetSkillLevel(type) : 1;
    const TuningManager* tuning = Tuning();
    // Index 0 of the duration list belongs to freeze and index 1 to frenzy; heal has no duration
    // to scale.
    const float freezeScale = tuning ? TuningAt(tuning->skillDurationMultipliers, 0) : 1.0f;
    const float frenzyScale = tuning ? TuningAt(tuning->skillDurationMultipliers, 1) : 1.0f;
    SoundManager* sound = SoundManager::instance();
    switch (type) {
        case SkillTypes::freeze:
            if (sound) sound->GauntletFreezeEffectSound();
            // Walks a copy of the roster, so a change to gm->enemies during the calls cannot
            // invalidate the loop. The two player loops below do the same.
            for (CharacterBase* e : std::vector<CharacterBase*>(gm->enemies)) {
                e->FreezeIt(info->GetFirstSkillEffect(level) * freezeScale);
                ShowBuff(*e, type);
            }
            break;
        case SkillTypes::heal:
            if (sound) sound->GauntletHealEffectSound();
            for (PlayerSpinner* p : std::vector<PlayerSpinner*>(gm->players)) {
                p->HealIt(info->GetFirstSkillEffect(level));
                ShowBuff(*p, type);
            }
            break;
        case SkillTypes::frenzy:
            if (sound) sound->GauntletFrenzyEffectSound();
            for (PlayerSpinner* p : std::vector<PlayerSpinner*>(gm->players)) {
                // The duration comes from the constant and the tuning, not from the catalogue: a
                // multiplier of 1.5 gives 4.5 seconds. Both catalogue effects set the strength.
                p->FrenzyIt(frenzyScale * kFrenzyDurationBase, info->GetFirstSkillEffect(level),
                            info->GetSecondSkillEffect(level));
                ShowBuff(*p, type);
            }
            break;
    }
}

void SkillCaster::ShowBuff(CharacterBase& target, SkillTypes type) {
    eng::Object* buff = nullptr;
    // An inactive object counts as free. The last free one is taken, and a new one is created only
    // when all are showing, so the pool grows to the largest number shown at once.
    for (Buff& b : buffs_)
        if (!b.object->activeSelf()) buff = b.object;
    if (!buff) {
        buff = &engine().activeScene()->CreateObject("skillBuff");
        buff->AddComponent<SkillBuffVisual>();
        buffs_.push_back({buff, nullptr});
    }
    for (Buff& b : buffs_)
        if (b.object == buff) b.target = &target;
    auto* look = buff->GetComponent<SkillBuffVisual>();
    // Converted by number, so SkillBuffVisual::Kind must keep the same values as SkillTypes.
    look->kind = static_cast<SkillBuffVisual::Kind>(type);
    const auto* body = target.object().GetComponent<eng::CircleCollider>();
    // The ring reaches 30% beyond the body: without a collider the radius is 0.5 * 1.3 = 0.65.
    look->radius = (body ? body->radius : 0.5f) * 1.3f;
    look->duration = kBuffSeconds;
    // A pooled visual was put away at full progress, so it has to start over or LateUpdate would
    // put it away again. The position is set before activation so that it does not appear at its
    // previous place.
    look->Restart();
    buff->transform.SetPosition(target.object().transform.position());
    buff->SetActive(true);
}

void SkillCaster::LateUpdate() {
    GameManager* gm = GameManager::instance();
    for (Buff& b : buffs_) {
        if (!b.object->activeSelf()) continue;
        auto* look = b.object->GetComponent<SkillBuffVisual>();
        if (look->progress() >= 1.0f) {
            b.object->SetActive(false);  // back to the pool
            b.target = nullptr;
            continue;
        }
        // Follows its fighter while that one is still in a roster (compared
        // by address only: a removed fighter is never read).
        const bool alive = gm && b.target &&
                           (std::find(gm->enemies.begin(), gm->enemies.end(), b.target) != gm->enemies.end() ||
                            std::find(gm->players.begin(), gm->players.end(), b.target) != gm->players.end());
        // Once the fighter has left both rosters the target is cleared for good, and the buff
        // plays to its end where it last stood.
        if (alive) b.object->transform.SetPosition(b.target->object().transform.position());
        else b.target = nullptr;
    }
}
