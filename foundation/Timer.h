#pragma once
#include <string>

#include "foundation/Extension.h"
#include "foundation/TimeText.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace eng {
class UiText;
class UiSlider;
class UiImage;
}  // namespace eng

// Countdown (or count-up) display of event and run timers. Counts in
// unscaled seconds, so it keeps running while an advert has stopped the game
// clock. Writes its time to any of its outputs that are set: two texts, a
// bar and a radial dial.
class Timer : public eng::Component {
public:
    enum class CountMethod { CountDown = 0, CountUp = 1 };
    // Which output the designer meant; informational only.
    enum class OutputType { None = 0, StandardText = 1, RichText = 2, StandardSlider = 3, DialSlider = 4 };
    // Kept as a setting; the text always uses the "01d:05h" forms.
    enum class SeperatorType { Colon = 0, Bullet = 1, Slash = 2 };

    // The configured length; L = hours * 3600 + minutes * 60 + seconds
    // (days are not part of it, see SetTime for spans of a day or more).
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int miliseconds = 0;
    CountMethod countMethod = CountMethod::CountDown;
    OutputType outputType = OutputType::None;
    SeperatorType seperatorType = SeperatorType::Colon;

    // Outputs; any left empty are taken from this object at creation. Only a
    // radial-fill image counts as this object's dial.
    eng::UiText* standardText = nullptr;
    eng::UiText* richText = nullptr;
    eng::UiSlider* standardSlider = nullptr;
    eng::UiImage* dialSlider = nullptr;

    bool startAtRuntime = true;
    bool daysDisplay = true;
    bool hoursDisplay = true;
    bool minutesDisplay = true;
    bool secondsDisplay = true;
    bool runStartTimer = false;  // "<time> remaining"
    bool duringEvent = false;    // "Event ends in" rather than "Event starts in"
    std::string additionalBeginningText;
    std::string additionalAfterText;

    eng::Signal<> onTimerEnd;

    bool timerRunning = false;
    bool timerPaused = false;
    double timeRemaining = 0;  // seconds

    // Takes the length from `span` and starts. Whole days are folded into the
    // hours (1 day 5 h counts 29 h and reads "01d:05h"); a negative span
    // counts as 0.
    void SetTime(Extension::TimeSpan span, bool duringEvent, std::string additionalBeginningText,
                 std::string additionalAfterText);
    // Ignored while running or paused.
    void StartTimer();
    // Runs from `seconds` without resetting the outputs; ignored while
    // running or paused.
    void StartTimerCustom(double seconds);
    void StopTimer();
    void ResetTimer();
    void ResetTimerBools();
    double GetRemainingSeconds() const { return timeRemaining; }
    static double ConvertToTotalSeconds(int hours, int minutes, int seconds, int miliseconds);
    // L in seconds.
    double ReturnTotalSeconds() const;
    std::string DisplayFormattedTime(double remainingSeconds) const;
    static TimeParts RemainingSecondsToDDHHMMSSMMM(double totalSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CountDownFrame(float dt);
    void CountUpFrame(float dt);
    void WriteText(double remainingSeconds);
    void ShowDial();
    // Bar range 0..L; value at its maximum (full) or minimum (empty).
    void ResetBar(bool full);
};
