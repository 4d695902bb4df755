#pragma once
#include "foundation/CustomSingleton.h"

namespace eng {
class UiText;
}
class SettingPanel;

// The main scene's interface: the wallet, gem and level texts, the settings
// screen and (with the board and the level flow) their controls.
class UIManager : public CustomSingleton<UIManager> {
public:
    eng::UiText* coinText = nullptr;
    eng::UiText* gemText = nullptr;
    eng::UiText* levelText = nullptr;
    SettingPanel* settingPanel = nullptr;

    void Start() override { InitializeUI(); }
    void InitializeUI();
    void SetGemText();
    void SetCoinText(float wallet);
    void ToogleSound();
    void ToogleVibration();
    void SettingButtonPressed();
};
