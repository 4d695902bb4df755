/*
 * Counts a time down by the engine's frame delta while running, writes it to the text if one is
 * set, and stops itself on the update after zero is reached.
 */
#include "foundation/TimerClass.h"

#include <algorithm>
#include <cmath>

#include "foundation/Extension.h"
#include "foundation/TimeText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiText.h"

std::string TimerClass::FormatTime(float timeToDisplay) {
    // With 125.5 seconds left, t is 126.5 and the text reads 02:06; 59 left reads 01:00.
    const float t = timeToDisplay + 1;
    const int minutes = Extension::FloatToIntWithOverflowHandling(std::floor(t / 60));
    const int secondsPart = Extension::FloatToIntWithOverflowHandling(std::floor(std::fmod(t, 60.0f)));
    return AtLeastTwoDigits(minutes) + ":" + AtLeastTwoDigits(secondsPart);
}

void TimerClass::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        // Clamped so a long frame never shows a negative time before the end.
        timeRemaining = std::max(0.0f, timeRemaining - engine().time.deltaTime);
        if (timeText) timeText->text = FormatTime(timeRemaining);
    } else {
        eng::Log::Info("Time has run out!");
        timeRemaining = 0;
        timerIsRunning = false;
    }
}
