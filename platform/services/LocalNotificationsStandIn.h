#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// One local notification as the device keeps it. Times: UTC epoch seconds.
struct LocalNotification {
    int id = 0;  // 0: not yet given by the service
    std::string title, body, channel, smallIcon, largeIcon;
    double deliveryUtc = 0;
};

// The desktop's stand-in of the phone's local notification service. It keeps
// the scheduled notifications in a file of its own (notifications.json in the
// data folder), written whole and atomically at Flush() (the frame's commit)
// when something changed, and hands back the ones that fall due while the
// game runs, so the game can show them.
class LocalNotificationsStandIn {
public:
    // Empty: nothing is written (tests that only count).
    void SetFile(std::filesystem::path file) { file_ = std::move(file); }
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance);
    // Returns the notification's id (the given one, or a new one).
    int Send(LocalNotification notification);
    void Cancel(int id);
    void CancelAllScheduled();
    void DismissAllDisplayed();
    // The scheduled ones due at `nowUtc`, in delivery order; they move to the
    // displayed list.
    std::vector<LocalNotification> TakeDue(double nowUtc);

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    const std::vector<LocalNotification>& Displayed() const { return displayed_; }
    // Writes the file when the scheduled set changed since the last write.
    void Flush();

    static LocalNotificationsStandIn& Shared();

private:
    struct Channel {
        std::string id, name, description;
        int importance;
    };
    std::filesystem::path file_;
    std::vector<Channel> channels_;
    std::vector<LocalNotification> scheduled_, displayed_;
    int nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace eng
