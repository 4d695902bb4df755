#pragma once
#include <filesystem>
#include <optional>

#include "services/InterstitialPacing.h"

#include "platform/services/AdNetworkStandIn.h"
#include "platform/services/TestGroupService.h"

namespace eng {
class Random;
}

// How the boot scene sets up the publisher services' stand-ins.
struct VandrelSDKSettings {
    // Where "testgroup.json" lives; empty: the game's data folder.
    std::filesystem::path dataFolder;
    // The --test-group flag; wins over the stored group and replaces it.
    std::optional<int> testGroupOverride;
    float adShowSeconds = eng::AdNetworkStandIn::kDefaultShowSeconds;          // unscaled
    float adLoadSeconds = 0;                                                    // unscaled
    float testGroupDelaySeconds = eng::TestGroupService::kDefaultDelaySeconds;  // unscaled
    // The interstitial cadence; unset: the authored one (content/adverts.json)
    // with the player's test group's interval.
    std::optional<InterstitialPacing::Rules> interstitialRules;
    // Draws a new player's group; null: the engine's game generator.
    eng::Random* random = nullptr;
};
