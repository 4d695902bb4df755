#pragma once
#include "platform/core/Signal.h"

// The main interface's sound and vibration toggles: flip the stored switch,
// pause or resume all audio, report the change. Every screen that offers the
// switches calls these, so the behaviour is one.
class SoundToggle {
public:
    static void ToggleSound();
    static void ToggleVibration();
    // Applies the stored "Sound" to the audio output (start of a scene).
    static void ApplyStoredSound();
    // Raised after either switch changed, for views showing the switches.
    static eng::Signal<>& OnChanged();
    // Raised when the player flips a switch, with its new state (1 on, 0 off),
    // before the audio follows it: the analytics reporter listens.
    static eng::Signal<int>& OnSoundSwitched();
    static eng::Signal<int>& OnVibrationSwitched();
};
