/*
 * Shows the event teaser with its timer, and reports whether the player just closes it or asks for
 * a reminder.
 */
#include "meta/SurvivorPopUpEnabled.h"

#include <chrono>

#include "services/EventManagerGauntlet.h"
#include "services/OfflineEventManager.h"
#include "services/VandrelNotificationsBehaviour.h"

void SurvivorPopUpEnabled::EnableCanvas() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) {
        e->GauntletFTUEFeatureAppears();
        e->GauntletFTUETeaserAppears();
        e->FeatureTeaserShow();
    }
    Show();
    SetUpTimer(" ", "");
}

void SurvivorPopUpEnabled::OkayButtonClicked() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->FeatureTeaserNotifRequest("okay");
    DisableCanvas();
}

void SurvivorPopUpEnabled::NotifyMeClicked() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->FeatureTeaserNotifRequest("notify");
    // Read at the moment of the tap, so the delay counts from now and not from when the teaser
    // opened.
    const auto t = OfflineEventManager::GetRemainingTime();
    if (VandrelNotificationsBehaviour* n = VandrelNotificationsBehaviour::instance())
        n->ScheduleEventReminder(std::chrono::duration<double>(t.remainingTime).count());
    DisableCanvas();
}
