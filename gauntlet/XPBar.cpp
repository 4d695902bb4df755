/*
 * Shows level progress and plays the level-up sequence as a coroutine. StartFill resets the
 * arrival count and starts UpdateTargetFill, which waits until TargetFillStep reports a particle
 * or time runs out. When the bar fills up, the routine asks for the level-up screen, waits for its
 * done flag and starts another pass from zero. The animating flag stays set across these passes,
 * which keeps EnableXPBar from resetting the fill under them.
 */
#include "gauntlet/XPBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/SoundManager.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/LevelUpScreen.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SlotMachineGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
PlayerManagerGauntlet* Player() { return PlayerManagerGauntlet::instance(); }
float Progression() { return Player() ? Player()->GetLevelProgression() : 0.0f; }
}  // namespace

float XPBar::Fill() const { return fillImage ? fillImage->fillAmount : 0.0f; }
void XPBar::SetFill(float f) {
    // The clamp lets a full bar reach exactly 1, which the level-up test relies on.
    if (fillImage) fillImage->fillAmount = std::clamp(f, 0.0f, 1.0f);
}

void XPBar::EnableXPBar() {
    if (parentTransform) parentTransform->SetActive(true);
    // Written before the early return, so a bar shown again in mid-fill has the level counted so
    // far, not the player's newer one.
    if (levelText) levelText->text = std::to_string(shownLevel);
    if (animating) return;  // the running fill owns the bar
    SetFill(Progression());
    shownLevel = Player() ? Player()->currentPlayerLevel : PlayerManagerGauntlet::GetPlayerLevel();
    if (levelText) levelText->text = std::to_string(shownLevel);
}

void XPBar::DisableXPBar() {
    if (parentTransform) parentTransform->SetActive(false);
}

void XPBar::SetGlitterEffect(bool on) {
    if (glitter) glitter->SetActive(on);
}

void XPBar::TargetFillStep() {
    ++arrived_;
    if (SoundManager* s = SoundManager::instance()) s->GauntletXpCollectSound();
}

void XPBar::StartFill(int particles) {
    expected_ = particles;
    arrived_ = 0;
    animating = true;
    StartRoutine(UpdateTargetFill(0));
}

eng::Routine XPBar::UpdateTargetFill(int recursiveIndex) {
    FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
    if (recursiveIndex == 0) {
        // The bar starts moving with the first particle's arrival; it never
        // waits for a second one.
        const double since = engine().time.time;
        // The second test covers a fill with no particles: 0 >= 0 holds at once, so there is no
        // wait for the timeout.
        co_await eng::WaitUntil{[this, since] {
            return arrived_ > 0 || arrived_ >= expected_ || engine().time.time - since > kParticleTimeout;
        }};
    }
    targetFill = Progression();
    if (recursiveIndex == 0) {
        // The first pass can move up or down and stops within 0.1 of the target; the SetFill after
        // the loops covers the rest. From 0.2 to 0.8 it animates to about 0.7, then jumps.
        while (std::abs(Fill() - targetFill) > kNear) {
            const float step = kFirstPassSpeed * engine().time.deltaTime;
            SetFill(Fill() + std::clamp(targetFill - Fill(), -step, step));
            co_await eng::NextFrame{};
        }
    } else {
        // Later passes start from an emptied bar, so they only rise, and the min lands them
        // exactly on the target.
        while (Fill() < targetFill) {
            SetFill(std::min(Fill() + kNextPassSpeed * engine().time.deltaTime, targetFill));
            co_await eng::NextFrame{};
        }
    }
    SetFill(targetFill);
    const bool full = Fill() >= 1;
    LevelUpScreen* canvas = LevelUpScreen::instance();
    if (full) {
        LevelTextAnimation();
        co_await eng::WaitForSeconds{kLevelTextDelay};
        ++shownLevel;
        if (levelText) levelText->text = std::to_string(shownLevel);
        // Must be cleared before the screen opens; a flag left over from the previous level would
        // end the wait below at once.
        if (canvas) canvas->levelUpPowerUpEffectDone = false;
        if (SlotMachineGauntlet* slots = SlotMachineGauntlet::instance()) slots->ResetSlotMachine();
        co_await eng::WaitForSeconds{kLevelTextDelay};
        if (fight) fight->EnableLevelEndCanvas(true);
        if (canvas) co_await eng::WaitUntil{[] {
            // Looks the screen up on each check instead of keeping the pointer, so the wait also
            // ends if the screen goes away.
            const LevelUpScreen* c = LevelUpScreen::instance();
            return !c || c->levelUpPowerUpEffectDone;
        }};
    }
    const int pending = Player() ? Player()->numOfLevelUps : 0;
    // A pass that filled the bar is always followed by another, even with no level-up pending, so
    // the progress left over is shown from zero.
    if (pending > 0 || full) {
        SetFill(0);
        StartRoutine(UpdateTargetFill(recursiveIndex + 1));
        co_return;
    }
    // Reached only by the last pass; from here EnableXPBar may set the fill and level from the
    // player again.
    animating = false;
    if (fight) fight->EnableLevelEndCanvas(false);
}

void XPBar::LevelTextAnimation() {
    if (!levelText || !levelText->object().parent()) return;
    if (auto* rect = levelText->object().parent()->GetComponent<eng::RectTransform>()) eng::PunchScale(*rect, 1, 0.5f, 1, 1);
}

void XPBar::Start() { EnableXPBar(); }

void XPBar::Update() {
    // Out of the way while the fight runs; the gathering after a won wave
    // brings it back.
    const RunState* gm = RunState::instance();
    // The activeSelf test limits the call to frames in which the bar is still showing.
    if (gm && gm->currentGameState == GameStates::fight && parentTransform && parentTransform->activeSelf()) DisableXPBar();
}

void XPBar::LateUpdate() {
    // The glitter rides the fill's edge.
    if (!glitter || !fillImage) return;
    if (auto* rect = glitter->GetComponent<eng::RectTransform>()) {
        // Both anchors move to the filled share with no offset: a fill of 0.4 puts the glitter 40%
        // across its parent.
        rect->anchorMin.x = rect->anchorMax.x = fillImage->fillAmount;
        rect->anchoredPosition.x = 0;
    }
}
