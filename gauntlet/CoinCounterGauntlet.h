#pragma once
#include "platform/core/Component.h"

namespace eng {
class UiText;
}

// The counters of a won wave: shortly after the panel shows, the wave's
// coins, ability points and gems count up from 0, a second each.
class CoinCounterGauntlet : public eng::Component {
public:
    static constexpr float kStartDelay = 0.1f;  // seconds of game time
    static constexpr float kCountSeconds = 1.0f;

    eng::UiText* CoinCounter = nullptr;
    eng::UiText* gemCounter = nullptr;
    eng::UiText* abilityPointsCounter = nullptr;

    // Starts the three counts towards the wave's amounts.
    void Count(float coins, int abilityPoints, int gems);
    // Shows the final amounts at once (a claim before the counts ended).
    void Finish();

private:
    float coins_ = 0;
    int abilityPoints_ = 0, gems_ = 0;
};
