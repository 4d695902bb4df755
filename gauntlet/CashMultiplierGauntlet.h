#pragma once
#include "arena/ArrowMultiplier.h"

class LevelEndPanelGauntlet;

// The arrow multiplier of the wave-won panel: a watched video pays the
// wave's coins again times the multiple under the arrow, then the wave's
// gems and ability points (before the wave advances), then the next wave.
class CashMultiplierGauntlet : public ArrowMultiplier {
public:
    static constexpr float kZoneCountSeconds = 0.2f;  // the claim amount's count to a new zone

    LevelEndPanelGauntlet* panel = nullptr;  // the panel it sits on

    // Showing the view starts the swing.
    void OnEnable() override;
    void GetLvlCompleteRewardCash();
    // The panel's decline: both controls go dead.
    void NoThanksClicked();

protected:
    void ShowMultiple(int multiple) override;
    void OnVideoWatched() override;
    void OnVideoFailed() override;
};
