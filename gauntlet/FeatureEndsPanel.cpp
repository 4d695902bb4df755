/*
 * Decides whether the event is closed and shows a countdown with a button that loads the main
 * scene. Both the test and the timer ask the event manager for the remaining time.
 */
#include "gauntlet/FeatureEndsPanel.h"

#include "foundation/Timer.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "platform/core/Engine.h"
#include "services/OfflineEventManager.h"

namespace {
constexpr int kMainScene = 1;
}

bool FeatureEndsPanel::EventOver() {
    return GameSettingsGauntlet::GauntletIteration.Get() >= 1 && !OfflineEventManager::GetRemainingTime().duringEvent;
}

void FeatureEndsPanel::EnablePanel() {
    if (background) background->SetActive(true);
    if (parent) parent->SetActive(true);
    SetTimer();
}

void FeatureEndsPanel::SetTimer() {
    if (!timer) return;
    // Read anew on each call, so calling this again brings the countdown up to date.
    const auto t = OfflineEventManager::GetRemainingTime();
    timer->ResetTimerBools();
    timer->SetTime(t.remainingTime, t.duringEvent, "Come back in ", "\nto play again!");
}

void FeatureEndsPanel::ComfirmButtonPressed() { eng::Engine::Current().LoadScene(kMainScene); }
