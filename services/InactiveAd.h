#pragma once
#include <cstdint>
#include <functional>

#include "foundation/CustomSingleton.h"

// The idle-advert timer: seconds of game time without a touch. Survives
// scene loads. Past HintDelay it asks for the idle interstitial of the scene
// that runs: the main scene's AdManager, or the hook another mode installs.
class InactiveAd : public CustomSingleton<InactiveAd> {
public:
    float timer = 0;
    float HintDelay = 15;  // seconds of game time; authored in content/adverts.json

    // Set by a mode other than the main one while its scene runs (the
    // gauntlet's idle interstitial); cleared when that scene goes.
    std::function<void()> otherSceneIdleAd;

    // Every finished fight starts the idle stretch again.
    void ResetTimer() { timer = 0; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int64_t sceneLoad_ = -1;
};
