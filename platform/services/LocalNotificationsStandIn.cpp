/*
 * Holds notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. Changes to either set dirty_, and Flush then writes the whole state at once, so several
 * changes between flushes cost one write. TakeDue moves notifications whose time has come from
 * scheduled_ to displayed_, which is not saved.
 */
#include "platform/services/LocalNotificationsStandIn.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/device/Device.h"
#include "platform/storage/AtomicFile.h"

namespace eng {

LocalNotificationsStandIn& LocalNotificationsStandIn::Shared() {
    static LocalNotificationsStandIn shared;
    return shared;
}

void LocalNotificationsStandIn::RegisterChannel(const std::string& id, const std::string& name,
                                                const std::string& description, int importance) {
    // Registering an id again replaces the old channel and moves it to the end of the list.
    std::erase_if(channels_, [&](const Channel& c) { return c.id == id; });
    channels_.push_back({id, name, description, importance});
    dirty_ = true;
}

int LocalNotificationsStandIn::Send(LocalNotification notification) {
    // An id of 0 asks for a generated one, which the caller gets back and can pass to Cancel.
    if (notification.id == 0) notification.id = nextId_++;
    // Sending with an id already scheduled replaces that notification, so scheduled_ holds at most
    // one per id.
    Cancel(notification.id);
    scheduled_.push_back(std::move(notification));
    dirty_ = true;
    // Read from the stored copy, since the argument has been moved from.
    return scheduled_.back().id;
}

void LocalNotificationsStandIn::Cancel(int id) {
    // Or-ing keeps an earlier unsaved change when nothing matches this id.
    dirty_ |= std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; }) > 0;
}

void LocalNotificationsStandIn::CancelAllScheduled() {
    dirty_ |= !scheduled_.empty();
    scheduled_.clear();
}

void LocalNotificationsStandIn::DismissAllDisplayed() { displayed_.clear(); }

std::vector<LocalNotification> LocalNotificationsStandIn::TakeDue(double nowUtc) {
    std::vector<LocalNotification> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        // A delivery time equal to now is due. With now 100 and deliveries at 90, 70 and 120, the
        // result is 70 then 90, and 120 stays scheduled.
        if (it->deliveryUtc <= nowUtc) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return due;
    dirty_ = true;
    // The stable sort keeps notifications with the same delivery time in the order they were
    // scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.deliveryUtc < b.deliveryUtc; });
    displayed_.insert(displayed_.end(), due.begin(), due.end());
    return due;
}

void LocalNotificationsStandIn::Flush() {
    // Without a file path dirty_ stays set, so the changes still count as unsaved.
    if (!dirty_ || file_.empty()) return;
    nlohmann::json channels = nlohmann::json::array(), scheduled = nlohmann::json::array();
    for (const Channel& c : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const LocalNotification& n : scheduled_)
        scheduled.push_back({{"id", n.id}, {"title", n.title}, {"body", n.body}, {"channel", n.channel},
                             {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
                             {"due", DateTime::FromEpochSeconds(n.deliveryUtc).ToIso()}});
    const nlohmann::json file{{"channels", channels}, {"scheduled", scheduled}};
    // A failed write keeps the change pending for the next commit.
    if (WriteFileAtomic(file_, file.dump(1) + "\n")) dirty_ = false;
}

}  // namespace eng
