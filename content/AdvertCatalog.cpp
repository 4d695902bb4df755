/*
 * Reads how often adverts may appear and which app-open units to use, and picks the interval for a
 * test group. Values are checked while a local copy is filled, and that copy replaces the caller's
 * only when the whole file was accepted.
 */
#include "content/AdvertCatalog.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

constexpr double kMaxSeconds = 24 * 3600;

void ReadRoot(const json& root, AdvertCatalog& a) {
    RequireObject(root, "", {"interstitialFreeLevels", "interstitialIntervalSeconds", "idleHintDelaySeconds",
                             "appOpenAndroidAdUnit", "appOpenIOSAdUnit"});
    a.appOpenAndroidAdUnit = Text(Member(root, "appOpenAndroidAdUnit", ""), "appOpenAndroidAdUnit");
    a.appOpenIOSAdUnit = Text(Member(root, "appOpenIOSAdUnit", ""), "appOpenIOSAdUnit");
    a.interstitialFreeLevels = Integer(Member(root, "interstitialFreeLevels", ""), "interstitialFreeLevels", 0, 10000);
    const char* key = "interstitialIntervalSeconds";
    const json& list = RequireArray(Member(root, key, ""), key, 1);
    // The struct starts with three built-in intervals. Without the clear, the file's values would
    // follow them and group 1 would still get 60.
    a.interstitialIntervalSeconds.clear();
    for (size_t i = 0; i < list.size(); ++i) a.interstitialIntervalSeconds.push_back(Number(list[i], Path(key, i), 0, kMaxSeconds));
    a.idleHintDelaySeconds = Number(Member(root, "idleHintDelaySeconds", ""), "idleHintDelaySeconds", 1, kMaxSeconds);
}

}  // namespace

// Group 1 reads entry 0, and so do 0 and negative groups. With three entries, group 5 is clamped
// to entry 2. An empty list means no waiting time.
float AdvertCatalog::IntervalFor(int testGroup) const {
    if (interstitialIntervalSeconds.empty()) return 0;
    const int last = static_cast<int>(interstitialIntervalSeconds.size()) - 1;
    return interstitialIntervalSeconds[static_cast<size_t>(std::clamp(testGroup - 1, 0, last))];
}

bool AdvertCatalog::Load(const std::filesystem::path& file, AdvertCatalog& out, std::string& error) {
    AdvertCatalog loaded;
    if (!LoadJsonFile(file, [&](const json& root) { ReadRoot(root, loaded); }, error)) return false;
    out = std::move(loaded);
    return true;
}

// Loaded at the first call and then shared by every caller.
const AdvertCatalog& AdvertCatalog::Shipped() {
    static const AdvertCatalog catalog =
        ShippedContent::Load("adverts.json", &Load, AdvertCatalog{}, [] { return AdvertCatalog{}; });
    return catalog;
}
