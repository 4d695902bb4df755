#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


// The wave-won panel: the wave's coins, gems and ability points, declined
// or with the coins doubled for a video. The wave's gems and points are
// paid before the wave advances, in every path, and once.
class LevelEndPanelGauntlet : public CustomSingleton<LevelEndPanelGauntlet> {
public:
    static constexpr int kMinAbilityPoints = 5, kMaxAbilityPoints = 10;

    eng::Object* panel = nullptr;
    eng::UiButton* gauntletNoThanksButton = nullptr;
    eng::UiButton* gauntletCoin2XButton = nullptr;
    eng::UiText* coinCounter = nullptr;
    eng::UiText* gemCounter = nullptr;
    eng::UiText* abilityPointsCounter = nullptr;
    bool done = false;

    void Show();
    void NoThanks();
    void CoinDouble();

private:
    void SetButtons(bool usable);
    void PayWaveRewards();
    bool paid_ = false;
};
