#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"

class CashMultiplierGauntlet;
class CoinCounterGauntlet;

// The wave-won panel: the wave's coins, gems and ability points counted up,
// declined, doubled for a video, or multiplied by the arrow for a video. The
// wave's gems and points are paid before the wave advances, in every path,
// and once.
class LevelEndPanelGauntlet : public CustomSingleton<LevelEndPanelGauntlet> {
public:
    static constexpr int kMinAbilityPoints = 5, kMaxAbilityPoints = 10;

    eng::Object* panel = nullptr;
    eng::UiButton* gauntletNoThanksButton = nullptr;
    eng::UiButton* gauntletCoin2XButton = nullptr;
    CoinCounterGauntlet* counters = nullptr;
    CashMultiplierGauntlet* cashMultiplier = nullptr;
    eng::Object* multiplierView = nullptr;  // the arrow's view; shown with the panel
    bool done = false;  // a way on was taken (or a video that may pay is running)

    void Show();
    void NoThanks();
    void CoinDouble();
    // The wave's gems and ability points into the run's totals, once.
    void PayWaveRewards();
    // Closes the panel's ways on while the arrow's video runs, and reopens them.
    void Lock();
    void Unlock();

private:
    void SetButtons(bool usable);
    bool paid_ = false;
};
