#pragma once
#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiText;
class UiImage;
}  // namespace eng

// The missions panel: its root and dimmer, the coin counter that counts up
// to the balance after a prize, and the coin burst at a claim button.
class ChallengePanel : public CustomSingleton<ChallengePanel> {
public:
    eng::Object* panel = nullptr;
    eng::Object* dimmer = nullptr;
    eng::UiText* coinText = nullptr;
    eng::UiImage* coinBurst = nullptr;

    // Opening shows the balance.
    void EnablePanel();
    void DisablePanel();
    bool IsOpen() const;
    // 0: stop counting and show the balance. r > 0: count from balance - r up
    // to the balance over 1 s, starting after 0.7 s.
    void UpdateCoinText(float reward);
    // The collect sound and the burst, centred on `at`.
    void BurstCoinAnimation(eng::Object* at);
    void Update() override;

private:
    void ShowCoins(double coins);
    float countFrom_ = 0, countTo_ = 0, countClock_ = -1;
    float burstClock_ = -1;
};
