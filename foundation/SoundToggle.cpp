#include "foundation/SoundToggle.h"

#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettings.h"
#include "platform/audio/AudioService.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

// "True" when it was anything but "True", so the stored form is always one
// of the two texts.
bool Flip(const SwitchSetting& setting) {
    const bool nowOn = setting.Get() != "True";
    setting.SetOn(nowOn);
    return nowOn;
}

}  // namespace

eng::Signal<>& SoundToggle::OnChanged() {
    static eng::Signal<> signal;
    return signal;
}

void SoundToggle::ToggleSound() {
    const bool on = Flip(GameSettings::Sound);
    SpinnerMergeEventManager* events = SpinnerMergeEventManager::instance();
    if (on) {
        if (events) events->SoundsButtonClicked(1);
        GameServices::audio().ResumeAll();
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBtnSound();
    } else {
        if (events) events->SoundsButtonClicked(0);
        GameServices::audio().PauseAll();
    }
    OnChanged().Raise();
}

void SoundToggle::ToggleVibration() {
    const bool on = Flip(GameSettings::Vibration);
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBtnSound();
    // 1 = vibration is now on, as the analytics catalogue reads it.
    if (auto* events = SpinnerMergeEventManager::instance()) events->VibrationButtonClicked(on ? 1 : 0);
    OnChanged().Raise();
}

void SoundToggle::ApplyStoredSound() {
    if (GameSettings::Sound.IsOn())
        GameServices::audio().ResumeAll();
    else
        GameServices::audio().PauseAll();
}
