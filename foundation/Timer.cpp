/*
 * Runs a timer that counts down from, or up to, the length held in the hours, minutes and seconds
 * fields, and mirrors it in a text, a bar and a dial. SetTime() or Start() leads to StartTimer(),
 * after which Update() moves timeRemaining each frame and raises onTimerEnd at the end. In
 * count-up mode timeRemaining holds the elapsed time. The displays are optional, and each is
 * skipped when its pointer is null.
 */
#include "foundation/Timer.h"

#include <algorithm>
#include <climits>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace {

constexpr long long kMsPerSecond = 1000;
constexpr long long kMsPerMinute = 60 * kMsPerSecond;
constexpr long long kMsPerHour = 60 * kMsPerMinute;

}  // namespace

void Timer::SetTime(Extension::TimeSpan span, bool duringEventValue, std::string beginText, std::string afterText) {
    duringEvent = duringEventValue;
    additionalBeginningText = std::move(beginText);
    additionalAfterText = std::move(afterText);
    // A negative span counts as zero, so an event already past gives an empty timer.
    const long long ms = std::max<long long>(0, span.count());
    days = 0;
    // Days are folded into hours, since ReturnTotalSeconds() does not read the days field: 2 days
    // 3 hours is stored as 51 hours. The text splits the days out again.
    hours = static_cast<int>(std::min<long long>(ms / kMsPerHour, INT_MAX));
    minutes = static_cast<int>(ms / kMsPerMinute % 60);
    seconds = static_cast<int>(ms / kMsPerSecond % 60);
    miliseconds = static_cast<int>(ms % kMsPerSecond);
    // StartTimer() returns at once on a running or paused timer, so in that case timeRemaining
    // keeps its old value.
    StartTimer();
}

void Timer::StartTimer() {
    if (timerRunning || timerPaused) return;
    ResetTimer();
    timerRunning = true;
    // ResetTimer() has just loaded whole seconds, so the milliseconds are added here: 1 minute and
    // 500 ms starts at 60.5. The bar's maximum and the dial's length stay at 60.
    if (countMethod == CountMethod::CountDown) timeRemaining = ReturnTotalSeconds() + miliseconds / 1000.0;
}

// Skips ResetTimer(), so the displays are not reset here, and the length used by the bar and dial
// still comes from the time fields.
void Timer::StartTimerCustom(double secondsToRun) {
    if (timerRunning || timerPaused) return;
    timeRemaining = secondsToRun;
    timerRunning = true;
}

// Returns to the starting value and redraws without raising onTimerEnd.
void Timer::StopTimer() {
    timerRunning = false;
    ResetTimer();
}

void Timer::ResetTimer() {
    timerPaused = false;
    const bool down = countMethod == CountMethod::CountDown;
    timeRemaining = down ? ReturnTotalSeconds() : 0.0;
    ResetBar(down);
    if (dialSlider) dialSlider->fillAmount = down ? 1.0f : 0.0f;
    WriteText(timeRemaining);
}

// Clears the flags without touching the time or the displays, so that the next StartTimer() is
// accepted.
void Timer::ResetTimerBools() {
    timerRunning = false;
    timerPaused = false;
}

double Timer::ConvertToTotalSeconds(int h, int m, int s, int ms) {
    return h * 3600.0 + m * 60.0 + s + ms / 1000.0;
}

double Timer::ReturnTotalSeconds() const { return ConvertToTotalSeconds(hours, minutes, seconds, 0); }

std::string Timer::DisplayFormattedTime(double remainingSeconds) const {
    TimeTextOptions options;
    options.daysDisplay = daysDisplay;
    options.hoursDisplay = hoursDisplay;
    options.minutesDisplay = minutesDisplay;
    options.secondsDisplay = secondsDisplay;
    options.runStartTimer = runStartTimer;
    options.duringEvent = duringEvent;
    options.additionalBeginningText = additionalBeginningText;
    options.additionalAfterText = additionalAfterText;
    return FormatTimeText(static_cast<float>(remainingSeconds), options);
}

TimeParts Timer::RemainingSecondsToDDHHMMSSMMM(double totalSeconds) {
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which would call itself without end.
    return ::RemainingSecondsToDDHHMMSSMMM(static_cast<float>(totalSeconds));
}

void Timer::Awake() {
    eng::Object& self = object();
    // References set beforehand are kept; the object's own components only fill the gaps.
    if (!standardText) standardText = self.GetComponent<eng::UiText>();
    if (!richText) richText = self.GetComponent<eng::UiText>();
    if (!standardSlider) standardSlider = self.GetComponent<eng::UiSlider>();
    if (!dialSlider) {
        eng::UiImage* image = self.GetComponent<eng::UiImage>();
        // Only a radial image is taken as the dial, so a plain picture on the same object is left
        // alone.
        if (image && image->fill == eng::UiImage::Fill::Radial) dialSlider = image;
    }
    const bool down = countMethod == CountMethod::CountDown;
    ResetBar(down);
    if (dialSlider) dialSlider->fillAmount = down ? 1.0f : 0.0f;
}

void Timer::Start() {
    if (startAtRuntime)
        StartTimer();
    else
        WriteText(countMethod == CountMethod::CountDown ? ReturnTotalSeconds() : 0.0);
}

void Timer::Update() {
    if (!timerRunning || timerPaused) return;
    const float dt = engine().time.unscaledDeltaTime;
    if (countMethod == CountMethod::CountDown)
        CountDownFrame(dt);
    else
        CountUpFrame(dt);
    // Drawn after the frame's step, so the dial shows the updated time, including on the frame
    // that ends the timer.
    ShowDial();
}

void Timer::CountDownFrame(float dt) {
    if (timeRemaining > 0) {
        // Never below 0: a frame past the end would otherwise read as a
        // negative time; the end itself still comes on the next frame.
        timeRemaining = std::max(0.0, timeRemaining - dt);
        if (standardSlider) standardSlider->SetValue(standardSlider->value() - dt);
    } else {
        timeRemaining = 0;
        // Cleared before the signal, so a handler may start the timer again; the text written
        // below then shows the restarted time.
        timerRunning = false;
        onTimerEnd.Raise();
    }
    WriteText(timeRemaining);
}

void Timer::CountUpFrame(float dt) {
    const double length = ReturnTotalSeconds();
    // The last step may pass the end: with length 10, 9.99 plus 0.016 gives 10.006, and the next
    // frame sets it back to 10.
    if (timeRemaining < length) {
        timeRemaining += dt;
        WriteText(timeRemaining);
        if (standardSlider) standardSlider->SetValue(standardSlider->value() + dt);
    } else {
        onTimerEnd.Raise();
        timeRemaining = length;
        WriteText(timeRemaining);
        timerRunning = false;
    }
}

void Timer::WriteText(double remainingSeconds) {
    if (!standardText && !richText) return;
    const std::string text = DisplayFormattedTime(remainingSeconds);
    if (standardText) standardText->text = text;
    if (richText) richText->text = text;
}

void Timer::ShowDial() {
    if (!dialSlider) return;
    const double length = ReturnTotalSeconds();
    // A zero length would divide by zero, so the dial is empty then. The clamp covers values
    // beyond the length, such as 60.5 of 60 when milliseconds were added.
    dialSlider->fillAmount = length > 0 ? static_cast<float>(std::clamp(timeRemaining / length, 0.0, 1.0)) : 0.0f;
}

void Timer::ResetBar(bool full) {
    if (!standardSlider) return;
    // The maximum is set first because a full bar takes its value from it.
    standardSlider->maxValue = static_cast<float>(ReturnTotalSeconds());
    standardSlider->SetValue(full ? standardSlider->maxValue : standardSlider->minValue);
}
