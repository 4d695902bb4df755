#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One authored reminder. `timeType`: 0 seconds, 1 minutes, 2 hours, 3 days
// (kept as a number: an entry edited while the game runs may hold another,
// which the scheduler skips).
struct NotificationData {
    std::string title;
    std::string message;
    int timeType = 1;
    int time = 0;
    std::optional<double> dateTimeUtc;  // fixed-date entries: epoch seconds
};

// The three authored lists of local notifications (content/notifications.json):
// reminders timed from the last pass, the daily list, and fixed-date entries
// (entry 0 is the gauntlet event's reminder).
struct NotificationCatalog {
    std::vector<NotificationData> reminders, daily, fixed;

    static bool Load(const std::filesystem::path& file, NotificationCatalog& out, std::string& error);
    static const NotificationCatalog& Shipped();
};
