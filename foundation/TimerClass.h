#pragma once
#include <string>

#include "platform/core/Component.h"

namespace eng {
class UiText;
}

// A plain "MM:SS" countdown on game time: it stands still while the game
// clock is stopped (time scale 0).
class TimerClass : public eng::Component {
public:
    float timeRemaining = 10;  // seconds
    bool timerIsRunning = false;
    eng::UiText* timeText = nullptr;

    void TimePlayStop(bool running) { timerIsRunning = running; }
    // "{0:00}:{1:00}" of the time plus one second, so the last second reads
    // 00:01 rather than 00:00.
    static std::string FormatTime(float timeToDisplay);

    void Update() override;
};
