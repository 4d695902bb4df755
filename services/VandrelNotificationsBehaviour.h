#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/NotificationCatalog.h"
#include "foundation/CustomSingleton.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace eng {
class LocalNotificationsStandIn;
struct LocalNotification;
}  // namespace eng

// Schedules the local notifications that call the player back: every pass
// cancels everything and schedules the reminder list (timed from the pass)
// and the fixed-date entries still ahead. A pass runs at start, every 15 s
// of real time while the game is in the foreground and on going to the
// background; a return cancels everything. One that falls due meanwhile is
// raised (the desktop shows it as a toast). Survives scene loads.
class VandrelNotificationsBehaviour : public CustomSingleton<VandrelNotificationsBehaviour> {
public:
    enum TimeType { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };
    static constexpr int rescheduleDelay = 15;  // seconds
    static constexpr const char* kChannelId = "game.notifications";

    std::vector<NotificationData> settings, settings_24, settings_fixed;

    // A notification that fell due while the game runs (the window shows it).
    static eng::Signal<const eng::LocalNotification&>& NotificationReceived();

    void ScheduleNewNotification(const NotificationData& data);
    void ScheduleAllNotifications();
    void CancelAllNotifications();
    void ScheduleDailyNotification();
    // The delay of `time` units of `timeType`, seconds; none for a unit
    // outside 0 to 3.
    static std::optional<double> GetDelay(int timeType, int time);
    // The gauntlet event's reminder (the event teaser's notify button):
    // fixed entry 0 falls due after `remainingSeconds` and is scheduled now
    // and at every pass while its date lies ahead. False when there is no
    // fixed entry to carry it.
    bool ScheduleEventReminder(double remainingSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The platform layer; the shared desktop stand-in unless a test sets one.
    eng::LocalNotificationsStandIn* platform = nullptr;

private:
    eng::Routine RepeatingPass();
    static double Now();
    static int WholeMinutesUntil(double dateUtc, double now);
    int pauseHandle_ = 0;
};
