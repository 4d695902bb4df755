/*
 * Shows and hides a pop-up's view together with its background, skipping whichever is unset, and
 * fills the count-down from OfflineEventManager.
 */
#include "meta/EventPopUp.h"

#include "foundation/Timer.h"
#include "platform/core/Object.h"
#include "services/OfflineEventManager.h"

void EventPopUp::DisableCanvas() {
    if (parent) parent->SetActive(false);
    if (background) background->SetActive(false);
}

bool EventPopUp::Showing() const { return parent && parent->activeInHierarchy(); }

void EventPopUp::Show() {
    if (background) background->SetActive(true);
    if (parent) parent->SetActive(true);
}

void EventPopUp::SetUpTimer(const char* prefix, const char* suffix) {
    if (!timer) return;
    // Asked anew at each call, so the count-down starts from the schedule's present answer.
    const auto t = OfflineEventManager::GetRemainingTime();
    timer->ResetTimerBools();
    timer->SetTime(t.remainingTime, t.duringEvent, prefix, suffix);
}
