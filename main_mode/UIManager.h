#pragma once
#include <functional>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

namespace eng {
class Painter;
class UiButton;
class UiImage;
class UiSlider;
class UiText;
}  // namespace eng
class SettingPanel;

// The main scene's interface: the wallet, gem and level texts, the settings
// screen, and the board's controls (buy buttons, price, fight button).
class UIManager : public CustomSingleton<UIManager> {
public:
    static inline const char* kGoShakeId = "GoShake";
    static constexpr float kRVFillSeconds = 1.0f;     // buy-by-video fill bar, game time
    static constexpr float kGoShakeInterval = 2.5f;   // idle nudge of the fight button

    eng::UiText* coinText = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiText* levelText = nullptr;
    SettingPanel* settingPanel = nullptr;

    // Board controls.
    eng::UiText* spawnCostText = nullptr;
    eng::UiButton* Spawn = nullptr;
    eng::UiButton* SpawnRV = nullptr;
    eng::UiSlider* spawnRVSlider = nullptr;
    eng::UiText* spawnRVNoInternetText = nullptr;
    eng::UiButton* fightButton = nullptr;
    eng::UiImage* SpawnBladeImg = nullptr;
    eng::UiImage* SpawnBladeRewardImg = nullptr;
    // One picture per spawn level (template index).
    std::vector<std::function<void(eng::Painter&, eng::Rect)>> PlayerBladeSprite;
    // Screens that, while shown, keep the pointer off the board (missions,
    // collection, new-spinner panel, announcements, shop, tutorial hand).
    std::vector<eng::Object*> boardBlockingScreens;

    void Start() override { InitializeUI(); }
    void Update() override;
    void InitializeUI();
    void SetGemText();
    void SetCoinText(float wallet);
    void SetSpawnCostText(int price);
    void ToogleSound();
    void ToogleVibration();
    void SettingButtonPressed();

    // Which buy button shows, from the wallet and the price.
    void SetRVButton();
    void ShowSpawnBladePicture(int spawnLevel);
    // Replays the no-connection notice of a failed video.
    void ShowNoInternetNotice();
    // The fight button's "GoShake" shake.
    void ShakeFightButton();
    void ShowFightButton(bool show);
    bool IsBoardInputBlocked() const;

private:
    float shakeTimer_ = 0;
};
