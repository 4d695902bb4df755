#pragma once
#include "foundation/CustomSingleton.h"

// The main scene's interstitial placements.
class AdManager : public CustomSingleton<AdManager> {
public:
    static constexpr const char* kEndCanvasPlacement = "EndCanvasInterstitial";

    // The level-end panel opened: report the request and ask the publisher
    // services for the end-of-level interstitial (no interval override).
    static void ShowInterstitialFromCanvases();
};
