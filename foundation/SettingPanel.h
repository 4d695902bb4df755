#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
}

// The settings screen: sound and vibration switches, each shown in its "on"
// or "off" form from the stored values.
class SettingPanel : public eng::Component {
public:
    eng::Object* soundSliderOn = nullptr;
    eng::Object* soundSliderOff = nullptr;
    eng::Object* hapticSliderOn = nullptr;
    eng::Object* hapticSliderOff = nullptr;
    eng::Object* dimmedImage = nullptr;
    bool isDimmed = true;
    eng::Object* panel = nullptr;

    void EnablePanel();
    void DisablePanel();
    void ToogleVibration();
    void ToogleSound();

private:
    void RefreshSwitches();
};
