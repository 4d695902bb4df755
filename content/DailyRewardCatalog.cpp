/*
 * Loads the days of the daily reward row in file order, turning each day's type text into an enum
 * value. The list may be longer than the minimum but not shorter, and one bad day rejects the
 * whole file without touching the caller's catalog.
 */
#include "content/DailyRewardCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

DailyRewardDay ReadDay(const json& v, const std::string& w) {
    RequireObject(v, w, {"type", "coins"});
    DailyRewardDay d;
    const std::string type = Text(Member(v, "type", w), Path(w, "type"));
    if (type == "coins") {
        d.itemType = DailyRewardItemType::coins;
        // Only a coins day needs this field. On the other types it is accepted but not read, and
        // balanceRewards stays 0.
        d.balanceRewards = Number(Member(v, "coins", w), Path(w, "coins"), 1, 1e9);
    } else if (type == "upgrade") {
        d.itemType = DailyRewardItemType::upgrade;
    } else if (type == "emty") {
        d.itemType = DailyRewardItemType::emty;
    } else {
        throw FieldError(Path(w, "type"), "unknown day type \"" + type + "\" (coins, upgrade, emty)");
    }
    return d;
}

}  // namespace

bool DailyRewardCatalog::Load(const std::filesystem::path& file, DailyRewardCatalog& out, std::string& error) {
    DailyRewardCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"days"});
            const json& list = RequireArray(Member(root, "days", ""), "days", kMinDays);
            for (size_t i = 0; i < list.size(); ++i) loaded.days_.push_back(ReadDay(list[i], Path("days", i)));
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const DailyRewardCatalog& DailyRewardCatalog::Shipped() {
    static const DailyRewardCatalog catalog = ShippedContent::Load("dailyrewards.json", &Load, DailyRewardCatalog{}, [] {
        DailyRewardCatalog c;
        // Seven days of 100 coins each, which meets the same minimum length that Load enforces.
        c.days_.assign(kMinDays, DailyRewardDay{DailyRewardItemType::coins, 100});
        return c;
    });
    return catalog;
}
