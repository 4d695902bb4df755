/*
 * Copies a received notification into the panel's texts and hides the panel again when its time
 * runs out. Awake subscribes Show to the shared event, and Update counts down only while the panel
 * is active.
 */
#include "services/NotificationToast.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/services/LocalNotificationsStandIn.h"
#include "platform/ui/UiText.h"
#include "services/VandrelNotificationsBehaviour.h"

void NotificationToast::Awake() {
    handle_ = VandrelNotificationsBehaviour::NotificationReceived().Add(
        [this](const eng::LocalNotification& n) { Show(n); });
    if (panel) panel->SetActive(false);
}

// The handler captures `this`, so it must be removed before the component goes.
void NotificationToast::OnDestroy() { VandrelNotificationsBehaviour::NotificationReceived().Remove(handle_); }

void NotificationToast::Show(const eng::LocalNotification& notification) {
    if (titleText) titleText->text = notification.title;
    if (bodyText) bodyText->text = notification.body;
    if (panel) panel->SetActive(true);
    // A second notification replaces the text and restarts the full time; nothing is queued.
    left_ = kShowSeconds;
}

void NotificationToast::Update() {
    if (!panel || !panel->activeSelf()) return;
    left_ -= engine().time.unscaledDeltaTime;
    if (left_ <= 0) panel->SetActive(false);
}
