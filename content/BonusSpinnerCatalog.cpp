/*
 * Reads the timing of bonus spinner offers from a flat JSON object in which all five fields are
 * required. Load fills a local copy and hands it over only on success, while Shipped loads once
 * and falls back to the struct's own initial values.
 */
#include "content/BonusSpinnerCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

bool BonusSpinnerCatalog::Load(const std::filesystem::path& file, BonusSpinnerCatalog& out, std::string& error) {
    BonusSpinnerCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"dissappearTime", "firstOfferLevelIndex", "mergeWait", "lostLevelWait", "cooldownAfterClaim"});
        // The key doubles as the error path because the fields sit at the top level. Only the
        // minimum varies: the waits may be 0, but an offer must last at least half a second.
        auto seconds = [&](const char* key, double min) { return Number(Member(root, key, ""), key, min, 3600); };
        loaded.dissappearTime = seconds("dissappearTime", 0.5);
        loaded.firstOfferLevelIndex = Integer(Member(root, "firstOfferLevelIndex", ""), "firstOfferLevelIndex", 0, 100000);
        loaded.mergeWait = seconds("mergeWait", 0);
        loaded.lostLevelWait = seconds("lostLevelWait", 0);
        loaded.cooldownAfterClaim = seconds("cooldownAfterClaim", 0);
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = loaded;
    return true;
}

const BonusSpinnerCatalog& BonusSpinnerCatalog::Shipped() {
    static const BonusSpinnerCatalog catalog =
        ShippedContent::Load("bonus_spinners.json", &Load, BonusSpinnerCatalog{}, [] { return BonusSpinnerCatalog{}; });
    return catalog;
}
