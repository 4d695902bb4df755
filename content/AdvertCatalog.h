#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The authored advert cadence (content/adverts.json).
struct AdvertCatalog {
    // Level indices below this show no interstitial: a new player first
    // plays a few levels undisturbed.
    int interstitialFreeLevels = 3;
    // Shortest time between two interstitials, unscaled seconds, by test
    // group (entry 0 is group 1). A group beyond the list uses the last entry.
    std::vector<float> interstitialIntervalSeconds{60, 60, 60};
    // Seconds of game time without a touch before the idle interstitial.
    float idleHintDelaySeconds = 15;

    // App-open advert units by platform; empty: the network's test unit.
    std::string appOpenAndroidAdUnit, appOpenIOSAdUnit;

    float IntervalFor(int testGroup) const;

    static bool Load(const std::filesystem::path& file, AdvertCatalog& out, std::string& error);
    // On a load failure reports it (the game stops at start, see
    // ShippedContent) and keeps the built-in values above.
    static const AdvertCatalog& Shipped();
};
