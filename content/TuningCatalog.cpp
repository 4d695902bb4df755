/*
 * Reads the tuning file into a catalog and keeps one shared copy for the whole program. Each value
 * is fetched by key with its own bounds, and the first call to Shipped triggers the load. A file
 * is read into a local catalog first, so a failure halfway never leaves a mix of old and new
 * values in the caller's catalog.
 */
#include "content/TuningCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

constexpr size_t kSkillSlots = 3;

std::vector<float> ReadSkillList(const json& root, const char* key) {
    const json& list = Member(root, key, "");
    RequireArray(list, key, kSkillSlots);
    // A longer list is refused as well as a shorter one, so the result has exactly one entry per
    // slot.
    if (list.size() != kSkillSlots) throw FieldError(key, "expected exactly 3 entries");
    std::vector<float> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(Number(list[i], Path(key, i), 0.01, 100));
    return out;
}

void ReadRoot(const json& root, TuningCatalog& t) {
    // The keys read below are all named here, the optional one included; a new field belongs in
    // both places.
    RequireObject(root, "",
                  {"speedMultiplier", "speedCap", "difficultyMultiplier", "scrapRewardLevelBonusMultiplier",
                   "scrapRewardSpinnerMultiplier", "aValue_spinnerScrapValue", "bValue_spinnerScrapValue",
                   "cValue_spinnerScrapValue", "skillFillMultipliers", "skillDurationMultipliers",
                   "bossHealthMultiplier"});
    auto number = [&](const char* key, double min, double max) { return Number(Member(root, key, ""), key, min, max); };
    auto integer = [&](const char* key) { return Integer(Member(root, key, ""), key, 0, 100000); };
    t.speedMultiplier = number("speedMultiplier", 0.01, 1000);
    t.speedCap = number("speedCap", 0.01, 1000);
    // Zero is within the bounds here, while the two speed values start at 0.01.
    t.difficultyMultiplier = number("difficultyMultiplier", 0, 10);
    t.bossHealthMultiplier = OptionalNumber(root, "bossHealthMultiplier", "", 0.01, 100, 1.0f);
    t.scrapRewardLevelBonusMultiplier = integer("scrapRewardLevelBonusMultiplier");
    t.scrapRewardSpinnerMultiplier = integer("scrapRewardSpinnerMultiplier");
    t.aValue_spinnerScrapValue = integer("aValue_spinnerScrapValue");
    t.bValue_spinnerScrapValue = integer("bValue_spinnerScrapValue");
    t.cValue_spinnerScrapValue = number("cValue_spinnerScrapValue", 0, 100000);
    // The lists replace the three default entries as a whole; appending to them would leave six.
    t.skillFillMultipliers = ReadSkillList(root, "skillFillMultipliers");
    t.skillDurationMultipliers = ReadSkillList(root, "skillDurationMultipliers");
}

}  // namespace

bool TuningCatalog::Load(const std::filesystem::path& file, TuningCatalog& out, std::string& error) {
    TuningCatalog loaded;
    if (!LoadJsonFile(file, [&](const json& root) { ReadRoot(root, loaded); }, error)) return false;
    out = std::move(loaded);
    return true;
}

const TuningCatalog& TuningCatalog::Shipped() {
    // The function-local static is initialised once, on the first call, so later calls return the
    // same catalog without reading the file again. The struct's member defaults serve as the
    // built-in values.
    static const TuningCatalog catalog = ShippedContent::Load("tuning.json", &Load, TuningCatalog{}, [] { return TuningCatalog{}; });
    return catalog;
}
