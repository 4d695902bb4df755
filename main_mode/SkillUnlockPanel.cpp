/*
 * Plays the unlock show as a chain of timed calls and ends it with one confirmation.
 * LateEnablePanel waits and calls EnablePanel, which resets the view and queues glow, shine and
 * confirm button. GetItButtonPressed then claims the skill remembered in currentType and passes
 * control to the GameManager's win.
 */
#include "main_mode/SkillUnlockPanel.h"

#include "foundation/SoundManager.h"
#include "main_mode/GameManager.h"
#include "main_mode/SkillManager.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
void Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void SkillUnlockPanel::Awake() { Show(panel, false); }

void SkillUnlockPanel::LateEnablePanel(SkillTypes type, float delay) {
    Invoke("SkillUnlockOpen", delay, [this, type] { EnablePanel(type); });
}

void SkillUnlockPanel::EnablePanel(SkillTypes type) {
    currentType = type;
    // Arms the confirmation again, since the panel can be opened more than once.
    getItButtonPressed = false;
    Show(panel, true);
    Show(glow, false);
    Show(shine, false);
    Show(confetti, true);
    // Hidden until CardAnimationsEnded, so the order is glow at 0.3, shine at 0.6 and the button
    // at 0.9 seconds after opening.
    if (okButton) okButton->object().SetActive(false);
    if (showCard) showCard(type);
    if (parent)
        if (auto* rect = parent->GetComponent<eng::RectTransform>()) eng::ScaleIn(*rect);
    const SkillManager* skills = SkillManager::instance();
    // Without a SkillManager the raw text is shown, with its placeholders unreplaced.
    if (const ScriptableSkillInfo* info = SkillManager::GetSkillInfo(type); info && description)
        description->text = skills ? skills->GetDescription(*info) : info->skillDescription;
    Invoke("SkillUnlockGlow", kGlowDelay, [this] {
        if (SoundManager* sound = SoundManager::instance()) sound->GauntletUnlockSound();
        Show(glow, true);
    });
    Invoke("SkillUnlockShine", 2 * kGlowDelay, [this] { Show(shine, true); });
    Invoke("SkillUnlockCardEnd", kCardAnimationSeconds, [this] { CardAnimationsEnded(); });
}

void SkillUnlockPanel::CardAnimationsEnded() {
    if (okButton) okButton->object().SetActive(true);
}

void SkillUnlockPanel::GetItButtonPressed() {
    // A second press would otherwise start the win again.
    if (getItButtonPressed) return;
    getItButtonPressed = true;
    Show(panel, false);
    // Claimed at level 1 with all charge missing, and before LateWin, so the owned list is already
    // complete when the win goes on.
    if (SkillManager* skills = SkillManager::instance()) skills->ClaimSkill({currentType, 1, 1.0f});
    if (GameManager* gm = GameManager::instance()) gm->LateWin(0);
}

bool SkillUnlockPanel::IsShowing() const { return panel && panel->activeInHierarchy(); }
