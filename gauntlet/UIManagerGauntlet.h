#pragma once
#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


// The gauntlet's heads-up display: coins, gems, the spinner price, the wave
// counter ("BATTLE n/20") and which spawn control shows.
class UIManagerGauntlet : public CustomSingleton<UIManagerGauntlet> {
public:
    eng::UiText* coinText = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiText* priceText = nullptr;
    eng::UiText* waveCounterText = nullptr;
    eng::UiButton* spawnSpinnerCoinButton = nullptr;
    eng::UiButton* spawnSpinnerRVButton = nullptr;
    eng::UiButton* fightButton = nullptr;
    eng::Object* HUD = nullptr;

    static std::string WaveCounter(int wave, int waves);
    void LateUpdate() override;
};
