#pragma once
#include "foundation/CustomSingleton.h"

// The gauntlet's settings: the sound and vibration switches, each showing
// its "on" or "off" form from the stored text. A tap stores the negation of
// the value as read, so a stored "true" (read as off) turns on at once.
class SettingsPanelGauntlet : public CustomSingleton<SettingsPanelGauntlet> {
public:
    eng::Object* parent = nullptr;
    eng::Object* soundOn = nullptr;
    eng::Object* soundOff = nullptr;
    eng::Object* hapticOn = nullptr;
    eng::Object* hapticOff = nullptr;

    void EnablePanel();
    void DisablePanel();
    void ToogleSound();
    void ToogleVibration();
    void Refresh();
};
