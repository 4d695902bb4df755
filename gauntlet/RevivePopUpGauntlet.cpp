/*
 * Runs a timed offer that ends in either a revive or the run-end screen. EnableCanvas resets the
 * state and LateUpdate counts down. A completed video or a gem payment leads to LoadTheLastLevel,
 * while expiry or the close button leads to DisableCanvas. Both pass through Hide, which clears
 * `open` so that later clicks and ticks are ignored. While a video is up, videoShowing_ holds the
 * count-down and blocks all three buttons.
 */
#include "gauntlet/RevivePopUpGauntlet.h"

#include <algorithm>
#include <cmath>

#include "foundation/SoundManager.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

namespace {
constexpr float kPunch = 0.2f, kPunchSeconds = 0.3f;  // the count-down's pop on every new second
}

void RevivePopUpGauntlet::EnableCanvas() {
    timer = kSeconds;
    restarted = false;
    timerStarted = true;
    open = true;
    SetButtons(true);
    if (parent) parent->SetActive(true);
    // Written here as well, so the first LateUpdate finds the text up to date and does not tick at
    // once.
    if (timerCountDown) timerCountDown->text = std::to_string(static_cast<int>(std::ceil(timer)));
    if (SoundManager* s = SoundManager::instance()) s->GauntletFailSound();
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletPopUpReviveShown();
}

void RevivePopUpGauntlet::SetButtons(bool usable) {
    for (eng::UiButton* b : {reviveVideoButton, reviveGemButton, reviveCloseButton})
        if (b) b->interactable = usable;
}

void RevivePopUpGauntlet::LateUpdate() {
    if (!open || !timerStarted || videoShowing_) return;
    // Rounding up means 9.2 seconds reads as 10 and 0.4 as 1, so 0 is not shown while time
    // remains.
    const int shown = static_cast<int>(std::ceil(timer));
    if (timerFillImage) timerFillImage->fillAmount = timer / kSeconds;
    // The text itself remembers the last second shown, so the pop and the tick happen once per
    // change and not every frame.
    if (timerCountDown && timerCountDown->text != std::to_string(shown)) {
        timerCountDown->text = std::to_string(shown);
        if (auto* rect = timerCountDown->object().GetComponent<eng::RectTransform>())
            eng::PunchScale(*rect, kPunch, kPunchSeconds, 1, 1);
        if (SoundManager* s = SoundManager::instance()) s->GauntletTickSound();
    }
    timer = std::max(timer - engine().time.deltaTime, 0.0f);
    if (timer > 0) return;
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletPopUpReviveFail("expire");
    DisableCanvas();
}

void RevivePopUpGauntlet::WatchRVClicked() {
    if (!open || restarted || videoShowing_) return;
    // Set before the video is requested, so a result delivered inside the call can still clear it.
    videoShowing_ = true;
    SetButtons(false);
    if (auto* events = EventManagerGauntlet::instance()) events->RVRequestedRevive();
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletRevive", [this](bool success) {
        // Only the address is compared, before any member is touched, because this object may be
        // gone when the result arrives.
        if (RevivePopUpGauntlet::instance() != this) return;  // the scene went on
        videoShowing_ = false;
        // A result after the offer closed or expired revives nothing.
        if (!open || restarted) return;
        if (!success) {
            // After a failed video the offer stays open and the count-down goes on from where it
            // stopped.
            SetButtons(true);
            return;
        }
        if (auto* events = EventManagerGauntlet::instance()) {
            events->GauntletPopUpReviveSuccess("RV");
            events->RVRSucceedRevive();
        }
        restarted = true;
        LoadTheLastLevel();
    });
}

void RevivePopUpGauntlet::SpendGemClicked() {
    if (!open || restarted || videoShowing_) return;
    // If the payment is refused nothing has changed yet, and the offer keeps running.
    if (!BalanceManagerGauntlet::SpendGems(kGemPrice)) return;
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletGemOutflowRevive(kGemPrice);
        events->GauntletPopUpReviveSuccess("diamond");
    }
    restarted = true;
    LoadTheLastLevel();
}

void RevivePopUpGauntlet::CloseButtonClickedCaller() {
    if (!open || videoShowing_) return;
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletPopUpReviveFail("close");
    DisableCanvas();
}

void RevivePopUpGauntlet::Hide() {
    open = false;
    timerStarted = false;
    SetButtons(false);
    if (parent) parent->SetActive(false);
}

void RevivePopUpGauntlet::DisableCanvas() {
    // The offer is closed before the run end opens, so the two are not active together.
    Hide();
    if (FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance()) fight->EnableRunEndCanvas(false);
}

void RevivePopUpGauntlet::LoadTheLastLevel() {
    Hide();
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->Revive();
}
