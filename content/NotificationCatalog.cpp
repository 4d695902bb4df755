/*
 * Loads three lists of notifications from one JSON file with a shared entry reader. Load runs
 * ReadList for the reminders, the daily list and the fixed list, and moves the result out only
 * when all three are good, so one bad entry in the last list discards the others too. Shipped does
 * this once and holds three empty lists as its substitute.
 */
#include "content/NotificationCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/device/Device.h"

using namespace content;

namespace {

constexpr int kMaxDelay = 1'000'000;

// `fixedDates` decides whether `dateTime` is read. In the other two lists the field is allowed but
// ignored, even when its text is no date, and `dateTimeUtc` stays unset.
std::vector<NotificationData> ReadList(const json& root, const char* key, bool fixedDates) {
    std::vector<NotificationData> out;
    // No minimum is passed, so a list without entries is valid.
    const json& list = RequireArray(Member(root, key, ""), key);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Path(key, i);
        const json& e = list[i];
        RequireObject(e, where, {"title", "message", "timeType", "time", "dateTime"});
        NotificationData d;
        d.title = Text(Member(e, "title", where), Path(where, "title"));
        d.message = Text(Member(e, "message", where), Path(where, "message"));
        // Fixed entries go through the delay fields as well, so they need a valid `timeType` and
        // `time` beside their date.
        d.timeType = Integer(Member(e, "timeType", where), Path(where, "timeType"), 0, 3);
        d.time = Integer(Member(e, "time", where), Path(where, "time"), 0, kMaxDelay);
        if (fixedDates) {
            const std::string text = Text(Member(e, "dateTime", where), Path(where, "dateTime"));
            eng::DateTime t;
            if (!eng::DateTime::ParseIso(text, t)) throw FieldError(Path(where, "dateTime"), "not an ISO-8601 date-time");
            d.dateTimeUtc = t.ToEpochSeconds();
        }
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

bool NotificationCatalog::Load(const std::filesystem::path& file, NotificationCatalog& out, std::string& error) {
    NotificationCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"reminders", "daily", "fixed"});
        loaded.reminders = ReadList(root, "reminders", false);
        loaded.daily = ReadList(root, "daily", false);
        loaded.fixed = ReadList(root, "fixed", true);
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = std::move(loaded);
    return true;
}

const NotificationCatalog& NotificationCatalog::Shipped() {
    static const NotificationCatalog catalog =
        ShippedContent::Load("notifications.json", &Load, NotificationCatalog{}, [] { return NotificationCatalog{}; });
    return catalog;
}
