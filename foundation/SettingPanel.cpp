/*
 * Shows and hides the settings panel and passes switch presses on to SoundToggle, which changes
 * the stored values. The switches are then redrawn from the store, so the panel keeps no on/off
 * state of its own. Object pointers left null are skipped.
 */
#include "foundation/SettingPanel.h"

#include "foundation/SoundToggle.h"
#include "foundation/settings/GameSettings.h"
#include "platform/core/Object.h"

namespace {

void ShowSwitch(eng::Object* on, eng::Object* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace

void SettingPanel::EnablePanel() {
    if (isDimmed && dimmedImage) dimmedImage->SetActive(true);
    if (panel) panel->SetActive(true);
    // Picks up changes made elsewhere while the panel was closed.
    RefreshSwitches();
}

void SettingPanel::DisablePanel() {
    if (isDimmed && dimmedImage) dimmedImage->SetActive(false);
    if (panel) panel->SetActive(false);
}

void SettingPanel::ToogleVibration() {
    SoundToggle::ToggleVibration();
    RefreshSwitches();
}

void SettingPanel::ToogleSound() {
    SoundToggle::ToggleSound();
    RefreshSwitches();
}

void SettingPanel::RefreshSwitches() {
    // Stored text other than exactly "True" shows as off, the same test SoundToggle flips by.
    ShowSwitch(soundSliderOn, soundSliderOff, GameSettings::Sound.Get() == "True");
    ShowSwitch(hapticSliderOn, hapticSliderOff, GameSettings::Vibration.Get() == "True");
}
