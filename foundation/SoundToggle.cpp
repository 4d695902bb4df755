#include "foundation/SoundToggle.h"

#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettings.h"
#include "platform/audio/AudioService.h"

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

eng::Signal<int>& SoundToggle::OnSoundSwitched() {
    static eng::Signal<int> signal;
    return signal;
}

eng::Signal<int>& SoundToggle::OnVibrationSwitched() {
    static eng::Signal<int> signal;
    return signal;
}

void SoundToggle::ToggleSound() {
    const bool on = Flip(GameSettings::Sound);
    OnSoundSwitched().Raise(on ? 1 : 0);
    if (on) {
        GameServices::audio().ResumeAll();
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBtnSound();
    } else {
        GameServices::audio().PauseAll();
    }
    OnChanged().Raise();
}

void SoundToggle::ToggleVibration() {
    const bool on = Flip(GameSettings::Vibration);
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBtnSound();
    // 1 = vibration is now on, as the analytics catalogue reads it.
    OnVibrationSwitched().Raise(on ? 1 : 0);
    OnChanged().Raise();
}

void SoundToggle::ApplyStoredSound() {
    if (GameSettings::Sound.IsOn())
        GameServices::audio().ResumeAll();
    else
        GameServices::audio().PauseAll();
}
