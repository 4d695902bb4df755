#pragma once
#include "foundation/CustomSingleton.h"

namespace eng {
class UiButton;
}
class Timer;

// The run-start screen's event part: the time left in the event (and the
// event-over panel when it has closed), and the door to the permanent
// upgrades with its badge while one is affordable.
class RunStartPowerButton : public CustomSingleton<RunStartPowerButton> {
public:
    eng::UiButton* powerButton = nullptr;
    eng::Object* powerButtonNotification = nullptr;
    Timer* timer = nullptr;

    // The run-start screen has been shown.
    void OnRunStartShown();
    void PowerButtonPressed();
};
