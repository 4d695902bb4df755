#pragma once
#include "foundation/CustomSingleton.h"

// The main scene's interstitial placements; one lives in the main scene, so
// the idle timer knows the main scene runs.
class AdManager : public CustomSingleton<AdManager> {
public:
    static constexpr const char* kEndCanvasPlacement = "EndCanvasInterstitial";
    static constexpr const char* kIdlePlacement = "IdleAd";

    // The level-end panel has shown its result: report the request and ask
    // the publisher services for the end-of-level interstitial (their
    // cadence decides whether one shows).
    static void ShowInterstitialFromCanvases();
    // The idle timer ran out: report it (with the battle status) and ask for
    // the idle interstitial.
    void ShowIdleAdInterstitial();
};
