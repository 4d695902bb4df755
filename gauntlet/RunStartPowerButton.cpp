/*
 * Fills the event part of the run-start screen each time it is shown, then handles the press that
 * opens the permanent upgrades. The timer takes its data from OfflineEventManager, while the
 * event-over panel depends on its own check in FeatureEndsPanel.
 */
#include "gauntlet/RunStartPowerButton.h"

#include "foundation/Timer.h"
#include "gauntlet/FeatureEndsPanel.h"
#include "gauntlet/NewAbilityCollectionGauntlet.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "platform/core/Object.h"
#include "services/EventManagerGauntlet.h"
#include "services/OfflineEventManager.h"

void RunStartPowerButton::OnRunStartShown() {
    const auto t = OfflineEventManager::GetRemainingTime();
    if (timer) {
        timer->ResetTimerBools();
        timer->SetTime(t.remainingTime, t.duringEvent, "", "");
    }
    if (FeatureEndsPanel::EventOver())
        if (FeatureEndsPanel* ends = FeatureEndsPanel::instance()) ends->EnablePanel();
    if (powerButtonNotification) powerButtonNotification->SetActive(NewAbilityCollectionGauntlet::CheckIfAnyUpgradeAvaliable());
}

void RunStartPowerButton::PowerButtonPressed() {
    // Read before the upgrade screen opens, so the report carries the badge as it stood at the
    // press, not as the screen may leave it. Without a notification object it counts as not shown.
    const bool badge = powerButtonNotification && powerButtonNotification->activeSelf();
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) {
        e->GauntletModeAbilitiesButtonClicked(badge);
        e->GauntletPowerUpsButtonClicked();
    }
    if (NewAbilityCollectionGauntlet* screen = NewAbilityCollectionGauntlet::instance()) screen->EnableCanvas();
    if (TutorialManagerGauntlet* tutorial = TutorialManagerGauntlet::instance()) tutorial->DisableAbilityClickTutorial();
}
