/*
 * Opens and closes the settings panel and passes taps on its two switches to SoundToggle. Refresh
 * then rereads GameSettings, so the switches show the stored state and the panel keeps no copy of
 * its own.
 */
#include "gauntlet/SettingsPanelGauntlet.h"

#include "foundation/SoundToggle.h"
#include "foundation/settings/GameSettings.h"

namespace {
// Either object may be null; the other still follows the setting.
void ShowSwitch(eng::Object* on, eng::Object* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}
}  // namespace

void SettingsPanelGauntlet::EnablePanel() {
    if (parent) parent->SetActive(true);
    Refresh();
}

void SettingsPanelGauntlet::DisablePanel() {
    if (parent) parent->SetActive(false);
}

void SettingsPanelGauntlet::ToogleSound() {
    SoundToggle::ToggleSound();
    Refresh();
}

void SettingsPanelGauntlet::ToogleVibration() {
    SoundToggle::ToggleVibration();
    Refresh();
}

void SettingsPanelGauntlet::Refresh() {
    ShowSwitch(soundOn, soundOff, GameSettings::Sound.IsOn());
    ShowSwitch(hapticOn, hapticOff, GameSettings::Vibration.IsOn());
}
