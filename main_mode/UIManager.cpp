#include "main_mode/UIManager.h"

#include "foundation/Extension.h"
#include "foundation/SettingPanel.h"
#include "foundation/SoundToggle.h"
#include "foundation/settings/GameSettings.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

void UIManager::InitializeUI() {
    SetGemText();
    SetCoinText(GameSettings::TotalCoinsFloat.Get());
    if (levelText) levelText->text = "LEVEL " + std::to_string(GameSettings::LevelNoInfinity.Get() + 1);
    SoundToggle::ApplyStoredSound();
}

void UIManager::SetGemText() {
    if (gemText) gemText->text = Extension::FormatFloatWithPrefix(GameSettings::GauntletTotalGems.Get(), false, true);
}

void UIManager::SetCoinText(float wallet) {
    if (coinText) coinText->text = Extension::FormatFloatWithPrefix(wallet, true, true);
}

void UIManager::ToogleSound() { SoundToggle::ToggleSound(); }
void UIManager::ToogleVibration() { SoundToggle::ToggleVibration(); }

void UIManager::SettingButtonPressed() {
    if (auto* events = SpinnerMergeEventManager::instance()) events->SettingsButtonClicked();
    if (settingPanel) settingPanel->EnablePanel();
}
