/*
 * Loads the scrap upgrade view's timings and models and works out how fast a build spends scrap.
 * The same SpendRate formula serves callers and the load check, so a model that passed the check
 * spends at least 1 scrap a second with any wallet from 1 upwards. Model levels must match their
 * list positions, which lets ModelOfLevel index the list directly.
 */
#include "content/ScrapBuildCatalog.h"

#include <algorithm>
#include <cmath>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

MaskSpinnerModel ReadModel(const json& v, const std::string& w, size_t index, float firstPhaseTime) {
    RequireObject(v, w, {"level", "scrapCost", "fillStart", "fillEnd"});
    const int level = Integer(Member(v, "level", w), Path(w, "level"), 1, 1000);
    if (static_cast<size_t>(level) != index + 1) throw FieldError(Path(w, "level"), "must be the position + 1");
    MaskSpinnerModel m;
    m.scrapCost = Integer(Member(v, "scrapCost", w), Path(w, "scrapCost"), 1, 100'000'000);
    m.fillStart = Number(Member(v, "fillStart", w), Path(w, "fillStart"), 0, 1000);
    m.fillEnd = Number(Member(v, "fillEnd", w), Path(w, "fillEnd"), 0, 1000);
    // The slowest rate (a nearly empty wallet) must still move scrap.
    if (ScrapBuildCatalog::SpendRate(m.scrapCost, 1, firstPhaseTime) < 1)
        throw FieldError(Path(w, "scrapCost"), "too small for firstPhaseTime: the spending rate truncates to 0");
    return m;
}

}  // namespace

// Level 0 or below gives the first model, a level past the end the last one. The list must not be
// empty: last would be -1 and clamp needs ordered bounds.
const MaskSpinnerModel& ScrapBuildCatalog::ModelOfLevel(int level) const {
    const int last = static_cast<int>(models_.size()) - 1;
    return models_[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

// One sixteenth of the cost always counts, and the rest follows the wallet, capped at one full
// cost. With cost 100 and 3 seconds, a wallet of 1 gives (6.25 + 0.9375) / 3, truncated to 2; a
// wallet of 100 or more gives 33. Over 3 seconds, cost 33 is the cheapest that reaches 1.
int ScrapBuildCatalog::SpendRate(int scrapCost, int wallet, float firstPhaseTime) {
    // Written as a negated comparison so that NaN is turned away along with 0 and negative times.
    if (!(firstPhaseTime > 0)) return 0;
    const double available = std::min<double>(scrapCost, std::max(wallet, 0));
    return static_cast<int>(std::trunc((scrapCost / 16.0 + available * 15.0 / 16.0) / firstPhaseTime));
}

bool ScrapBuildCatalog::Load(const std::filesystem::path& file, ScrapBuildCatalog& out, std::string& error) {
    ScrapBuildCatalog loaded;
    // The default model would otherwise take index 0 and shift each loaded model away from its
    // level.
    loaded.models_.clear();
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"firstPhaseTime", "secondPhaseTime", "fillSpeed", "upgradePopSoundInterval",
                                     "upgradeVibrationInterval", "models"});
            // 0 would divide the spending rate by zero.
            loaded.firstPhaseTime = Number(Member(root, "firstPhaseTime", ""), "firstPhaseTime", 0.1, 60);
            loaded.secondPhaseTime = Number(Member(root, "secondPhaseTime", ""), "secondPhaseTime", 0.1, 60);
            loaded.fillSpeed = Number(Member(root, "fillSpeed", ""), "fillSpeed", 0, 1000);
            loaded.upgradePopSoundInterval =
                Number(Member(root, "upgradePopSoundInterval", ""), "upgradePopSoundInterval", 0, 10);
            loaded.upgradeVibrationInterval =
                Number(Member(root, "upgradeVibrationInterval", ""), "upgradeVibrationInterval", 0, 10);
            // Must come after firstPhaseTime is read, since ReadModel tests each cost against it.
            const json& list = RequireArray(Member(root, "models", ""), "models", 2);
            for (size_t i = 0; i < list.size(); ++i)
                loaded.models_.push_back(ReadModel(list[i], Path("models", i), i, loaded.firstPhaseTime));
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const ScrapBuildCatalog& ScrapBuildCatalog::Shipped() {
    static const ScrapBuildCatalog catalog = [] {
        ScrapBuildCatalog c;
        std::string error;
        // A failed Load leaves c untouched, so it keeps the header's defaults, including one model
        // for ModelOfLevel to return.
        if (!Load(ContentFolder() / "scrapbuilds.json", c, error)) ShippedContent::ReportFailure(error);
        return c;
    }();
    return catalog;
}
