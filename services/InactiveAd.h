#pragma once
#include "foundation/CustomSingleton.h"

// The idle-advert timer: seconds of game time without a touch. Survives
// scene loads. The idle advert itself comes with the advert placements; for
// now the timer only counts and is reset.
class InactiveAd : public CustomSingleton<InactiveAd> {
public:
    float timer = 0;
    float HintDelay = 15;

    // Every finished fight starts the idle stretch again.
    void ResetTimer() { timer = 0; }
};
