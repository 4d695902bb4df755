/*
 * Keeps the platform's queue of local notifications in step with the lists by wiping and refilling
 * it, never by editing single entries. Awake copies the lists and hooks the pause signal, then
 * Start launches the repeating pass. Since each pass measures the reminder delays afresh, a
 * reminder longer than the pass interval can fall due only once the passes stop, as they do while
 * the game is paused. Fixed entries keep a date instead, from which every pass derives the
 * remaining minutes. Update collects what fell due and raises it to the listeners.
 */
#include "services/VandrelNotificationsBehaviour.h"

#include <cmath>

#include "foundation/AppLifecycle.h"
#include "foundation/DebugState.h"
#include "foundation/GameServices.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/LocalNotificationsStandIn.h"

namespace {
constexpr int kPopupImportance = 4;  // the channel's style, Popup
}

eng::Signal<const eng::LocalNotification&>& VandrelNotificationsBehaviour::NotificationReceived() {
    static eng::Signal<const eng::LocalNotification&> signal;
    return signal;
}

double VandrelNotificationsBehaviour::Now() { return GameServices::device().NowUtc().ToEpochSeconds(); }

void VandrelNotificationsBehaviour::Awake() {
    // A platform of one's own must be set before this point, because the channel is registered on
    // whichever one is in place here.
    if (!platform) platform = &eng::LocalNotificationsStandIn::Shared();
    platform->RegisterChannel(kChannelId, "Game Notifications", "Notifications related to the game", kPopupImportance);
    const NotificationCatalog& lists = NotificationCatalog::Shipped();
    // These are copies, so the times and dates written into the fixed entries later leave the
    // shared catalog as it was.
    settings = lists.reminders;
    settings_24 = lists.daily;
    settings_fixed = lists.fixed;
    // On the way out the queue is cleared before it is filled, or the entries of the last pass
    // would be doubled. On return it stays empty until the next pass.
    pauseHandle_ = AppLifecycle::OnApplicationPause().Add([this](bool paused) {
        CancelAllNotifications();
        if (paused) ScheduleAllNotifications();
    });
    DebugState::Register("notifications", [this] {
        nlohmann::json list = nlohmann::json::array();
        if (platform)
            for (const eng::LocalNotification& n : platform->Scheduled())
                list.push_back({{"title", n.title}, {"due", eng::DateTime::FromEpochSeconds(n.deliveryUtc).ToIso()}});
        return list;
    });
}

void VandrelNotificationsBehaviour::OnDestroy() {
    // Both callbacks capture this object, so they have to go before it does.
    AppLifecycle::OnApplicationPause().Remove(pauseHandle_);
    DebugState::Unregister("notifications");
}

void VandrelNotificationsBehaviour::Start() { StartRoutine(RepeatingPass()); }

eng::Routine VandrelNotificationsBehaviour::RepeatingPass() {
    while (true) {
        // A phone suspends a game in the background: its passes wait for the
        // return, so what the pause scheduled can fall due meanwhile.
        if (!AppLifecycle::IsPaused()) {
            // Without the cancel each pass would add another copy of every entry.
            CancelAllNotifications();
            ScheduleAllNotifications();
        }
        co_await eng::WaitForSecondsRealtime{static_cast<float>(rescheduleDelay)};
    }
}

void VandrelNotificationsBehaviour::Update() {
    if (!platform) return;
    // Due times were computed from the same clock, so the two values compare directly.
    for (const eng::LocalNotification& n : platform->TakeDue(Now())) {
        eng::Log::Info("Notification: '" + n.title + "' fell due while the game runs");
        NotificationReceived().Raise(n);
    }
}

std::optional<double> VandrelNotificationsBehaviour::GetDelay(int timeType, int time) {
    // Multiplying by a double keeps long delays clear of integer overflow: 3 hours give 10800.0
    // seconds. An unknown unit gives no value rather than 0, which would mean due at once.
    switch (timeType) {
        case Seconds: return time;
        case Minutes: return time * 60.0;
        case Hours: return time * 3600.0;
        case Days: return time * 86400.0;
        default: return std::nullopt;
    }
}

void VandrelNotificationsBehaviour::ScheduleNewNotification(const NotificationData& data) {
    if (!platform) return;
    const std::optional<double> delay = GetDelay(data.timeType, data.time);
    if (!delay) {
        // One bad entry must not cost the others their place in this pass.
        eng::Log::Warning("Notifications: '" + data.title + "' has the unknown time unit " +
                          std::to_string(data.timeType) + "; skipped");
        return;
    }
    eng::LocalNotification n;
    // The due time is absolute: a delay of 2 hours scheduled at second 1000 falls due at second
    // 8200.
    n.deliveryUtc = Now() + *delay;
    n.title = data.title;
    n.body = data.message;
    n.channel = kChannelId;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    platform->Send(std::move(n));
}

int VandrelNotificationsBehaviour::WholeMinutesUntil(double dateUtc, double now) {
    // Part minutes are dropped: 150 seconds give 2 and 90 give 1. Anything less, even a date
    // already past, is lifted to 1, so the result is never a zero or negative delay.
    const int minutes = static_cast<int>(std::trunc((dateUtc - now) / 60.0));
    return minutes < 2 ? 1 : minutes;
}

void VandrelNotificationsBehaviour::ScheduleAllNotifications() {
    for (const NotificationData& entry : settings) ScheduleNewNotification(entry);
    const double now = Now();
    for (NotificationData& entry : settings_fixed) {
        // Undated and expired entries must stop here: the one-minute minimum would otherwise bring
        // a past date back at every pass.
        if (!entry.dateTimeUtc || *entry.dateTimeUtc <= now) continue;
        // The recomputed delay is in minutes: its unit goes with it.
        entry.timeType = Minutes;
        // The minutes are derived from the date each time, so rounding does not add up over the
        // passes.
        entry.time = WholeMinutesUntil(*entry.dateTimeUtc, now);
        ScheduleNewNotification(entry);
    }
}

void VandrelNotificationsBehaviour::CancelAllNotifications() {
    if (!platform) return;
    platform->DismissAllDisplayed();
    platform->CancelAllScheduled();
}

void VandrelNotificationsBehaviour::ScheduleDailyNotification() {
    eng::Log::Info("Notifications: " + std::to_string(settings_24.size()) + " daily entries");
    for (const NotificationData& entry : settings_24) ScheduleNewNotification(entry);
}

bool VandrelNotificationsBehaviour::ScheduleEventReminder(double remainingSeconds) {
    if (settings_fixed.empty()) {
        eng::Log::Warning("Notifications: no fixed-date entry to carry the event reminder");
        return false;
    }
    // The first fixed entry is rewritten in place, so a later call replaces the earlier date. With
    // 5430 seconds remaining, the date lies that far ahead and the delay becomes 90 minutes.
    NotificationData& entry = settings_fixed.front();
    const double now = Now();
    entry.dateTimeUtc = now + remainingSeconds;
    entry.timeType = Minutes;
    entry.time = WholeMinutesUntil(*entry.dateTimeUtc, now);
    ScheduleNewNotification(entry);
    return true;
}
