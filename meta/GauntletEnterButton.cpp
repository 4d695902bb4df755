#include "meta/GauntletEnterButton.h"

#include <chrono>
#include <cmath>

#include "foundation/Timer.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoreKeys.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "main_mode/LevelState.h"
#include "main_mode/UIManager.h"
#include "meta/SurvivorPopUpActive.h"
#include "meta/SurvivorPopUpDisabled.h"
#include "meta/SurvivorPopUpEnabled.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"

using GS = GameSettingsGauntlet;

namespace {
constexpr int kGauntletScene = 2;
constexpr double kCheckSeconds = 1.0;  // how often the schedule is asked again
EventManagerGauntlet* Events() { return EventManagerGauntlet::instance(); }
void SetActive(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

bool GauntletEnterButton::AtUnlockLevel() const { return CheckedSettings::LevelIndex() >= unlockLevel - 1; }
bool GauntletEnterButton::BadgeShown() const { return notificationBadge && notificationBadge->activeSelf(); }

void GauntletEnterButton::Start() {
    EnableButton();
    SetUpTimer();
    SetUpButton();
}

// The count-down runs on its own; the schedule is asked again each second
// so that a clock change, or the level reached, shows at once.
void GauntletEnterButton::Update() {
    OpenIntroWhenFree();
    sinceCheck_ += engine().time.unscaledDeltaTime;
    if (sinceCheck_ < kCheckSeconds) return;
    sinceCheck_ = 0;
    const auto t = OfflineEventManager::GetRemainingTime();
    const double shown = timer ? timer->GetRemainingSeconds() : 0;
    const double asked = std::chrono::duration<double>(t.remainingTime).count();
    if (t.duringEvent != duringEvent || AtUnlockLevel() != lastAtLevel_ || std::fabs(shown - asked) > 2.0) {
        // An occurrence that opens while the player looks brings the intro;
        // one found open at the scene's start shows its badge only, so the
        // level's own screens are never covered at their start.
        openedWhileShown_ = t.duringEvent && !duringEvent;
        ShowTime(t);
        SetUpButton();
    }
}

// The intro waits until nothing else covers the board (the level-start
// panels, the daily reward, a fight), so it never hides another screen.
void GauntletEnterButton::OpenIntroWhenFree() {
    if (!introPending_ || !intro) return;
    const UIManager* ui = UIManager::instance();
    const LevelState* level = LevelState::instance();
    if ((ui && ui->IsBoardInputBlocked()) || (level && level->fightStartedBool)) return;
    introPending_ = false;
    intro->EnableCanvas();
}

void GauntletEnterButton::SetUpTimer() { ShowTime(OfflineEventManager::GetRemainingTime()); }

void GauntletEnterButton::ShowTime(const OfflineEventManager::EventRemaningTime& t) {
    remainingTime = t.remainingTime;
    duringEvent = t.duringEvent;
    if (!timer) return;
    timer->ResetTimerBools();
    timer->SetTime(remainingTime, duringEvent, "", "");
}

void GauntletEnterButton::SetUpButton() {
    lastAtLevel_ = AtUnlockLevel();
    if (floatingLabel) floatingLabel->text = "Unlock At Level " + std::to_string(unlockLevel);
    if (lastAtLevel_) {
        if (duringEvent) {
            UnlockIt();
        } else {
            LockIt();
            if (floatingLabel) floatingLabel->text = "Event not active";
        }
    }
    SetActive(floatingText, currentState == ButtonState::locked);
    SetActive(label, currentState != ButtonState::locked);
    SetActive(timer ? &timer->object() : nullptr, lastAtLevel_);
    ReportSpansOnce();
    if (openedWhileShown_ && BadgeShown() && GS::SurvivorActivePopUpLaterButtonPressed.Get() == 0) {
        GS::SurvivorActivePopUpLaterButtonPressed.Set(1);
        introPending_ = true;
    }
    openedWhileShown_ = false;
}

// The spans in use for the player's group, with the stored note of whether
// they are remote or default values, reported with the first set-up.
void GauntletEnterButton::ReportSpansOnce() {
    if (GS::GauntletFeatureEnabled.Get() != 0) return;
    GS::GauntletFeatureEnabled.Set(1);
    if (GS::GauntletIteration.Get() != 0 || !Events()) return;
    const int g = OfflineEventManager::TestGroupKeyIndex();
    Events()->FireBaseVariableInGameValues(StoreKeys::RemoteLeadTime(g),
                                           OfflineEventManager::FourPartText(OfflineEventManager::GetFirstTimeDelay()),
                                           GS::LeadTimeDefaultString.Get());
    Events()->FireBaseVariableInGameValues(StoreKeys::RemoteCoolDown(g),
                                           OfflineEventManager::FourPartText(OfflineEventManager::GetIntervalTime()),
                                           GS::CoolDownDefaultString.Get());
    Events()->FireBaseVariableInGameValues(StoreKeys::RemoteDuration(g),
                                           OfflineEventManager::FourPartText(OfflineEventManager::GetDuration()),
                                           GS::DurationDefaultString.Get());
}

void GauntletEnterButton::UnlockIt() {
    if (GS::GauntletFeatureEntered.Get() == 0) EnableNotificationBadge();
    if (GS::GauntletForcedEnter.Get() == 1) {
        if (LevelState* level = LevelState::instance()) level->CheckForGauntletMode(true);
    } else {
        // The first unlock of this occurrence: the gauntlet starts afresh.
        SaveManagerGauntlet::Get().HardReset();
        GS::GauntletForcedEnter.Set(1);
        EnableNotificationBadge();
    }
    if (GS::GauntletFeatureUnlocked.Get() == 0) GS::GauntletFeatureUnlocked.Set(1);
    if (Events()) {
        Events()->EventUnlocked();
        Events()->GauntletUEFeatureUnlock();
    }
    currentState = ButtonState::unLocked;
    SetActive(locked, false);
}

void GauntletEnterButton::LockIt() {
    DisableNotificationBadge();
    currentState = ButtonState::locked;
    SetActive(locked, true);
}

void GauntletEnterButton::ButtonClicked() {
    if (currentState == ButtonState::locked) {
        ButtonClickLockedAction();
        return;
    }
    if (BadgeShown() && intro)
        intro->EnableCanvas();
    else
        ButtonClickUnlockedAction();
    if (Events()) Events()->GauntletModeEnabledHUDButtonClicked();
}

// Before the first occurrence, a player who has reached the gauntlet is
// shown the teaser (with its reminder) instead of the plain notice.
void GauntletEnterButton::ButtonClickLockedAction() {
    if (AtUnlockLevel() && GS::GauntletIteration.Get() == 0 && teaser)
        teaser->EnableCanvas();
    else if (notOpen)
        notOpen->EnableCanvas();
    if (Events()) Events()->GauntletModeDisabledHUDButtonClicked();
    SetActive(floatingText, true);
    SetActive(label, false);
}

void GauntletEnterButton::ButtonClickUnlockedAction() {
    GS::GauntletFeatureEntered.Set(1);
    EnableGauntletMode();
    if (Events()) {
        Events()->EventEntered();
        Events()->GauntletUEFeatureEnter();
        Events()->GauntletFTUEFeatureEnter();
    }
}

// Shown from the first level on (locked); it counts as appearing for the
// onboarding report once the player reaches it.
void GauntletEnterButton::EnableButton() {
    if (Events() && AtUnlockLevel()) Events()->GauntletFTUEFeatureAppears();
    object().SetActive(true);
}

void GauntletEnterButton::EnableNotificationBadge() {
    eng::Log::Debug("NotificationBadgeEnabled");
    SetActive(notificationBadge, true);
}

void GauntletEnterButton::DisableNotificationBadge() { SetActive(notificationBadge, false); }

void GauntletEnterButton::CountDownEnds() {
    eng::Log::Debug("CountDownEnds");
    SetUpTimer();
    SetUpButton();
}

void GauntletEnterButton::EnableGauntletMode() {
    if (Events()) Events()->GauntletModeEnterGemWallet();
    eng::Engine::Current().LoadScene(kGauntletScene);
}
