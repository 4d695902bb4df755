/*
 * Drives two timers frame by frame and checks their time, outputs and end signals. Timer runs on
 * unscaled time, counts down or up, and writes to a text, a bar and a dial on its own object; its
 * tests share a fixture that counts how often the end is raised. TimerClass follows the game clock
 * instead and logs when it runs out. In both, reaching the limit and reporting the end happen on
 * separate frames when the steps land exactly on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Timer.h"
#include "foundation/TimerClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

using namespace eng;

namespace {

// One object carrying a Timer and every kind of output, none of them wired:
// the timer must find them itself at creation.
class TimerTest : public ::testing::Test {
protected:
    // configure runs while the scene is being built, after the components exist, so the values it
    // sets are in place for the start-up state that tests check right after the load. The listener
    // added here feeds ends.
    Timer& Make(const std::function<void(Timer&)>& configure) {
        engine.RegisterScene(0, "T", [&](Scene& s) {
            Object& o = s.CreateObject("timer");
            text = &o.AddComponent<UiText>();
            bar = &o.AddComponent<UiSlider>();
            dial = &o.AddComponent<UiImage>();
            dial->fill = UiImage::Fill::Radial;
            timer = &o.AddComponent<Timer>();
            configure(*timer);
            timer->onTimerEnd.Add([this] { ++ends; });
        });
        engine.LoadSceneNow(0);
        return *timer;
    }
    void Frames(int n, float dt = 1.0f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }

    Engine engine;
    Timer* timer = nullptr;
    UiText* text = nullptr;
    UiSlider* bar = nullptr;
    UiImage* dial = nullptr;
    int ends = 0;
};

// With no length set the countdown is already at zero, so one short frame ends it. The three
// further frames show that a stopped timer does not raise the end again.
TEST_F(TimerTest, ZeroSecondCountDownEndsOnItsFirstRunningFrame) {
    Timer& t = Make([](Timer&) {});
    Frames(1, 1.0f / 60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t.timerRunning);
    EXPECT_EQ(text->text, "Event starts in\n00m:00s");
    Frames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, CountDownRunsOnUnscaledTimeWithBarAndDialFollowing) {
    Timer& t = Make([](Timer& x) { x.seconds = 10; });
    EXPECT_FLOAT_EQ(bar->maxValue, 10);
    EXPECT_FLOAT_EQ(bar->value(), 10);
    EXPECT_FLOAT_EQ(dial->fillAmount, 1);

    engine.time.timeScale = 0;  // an advert has stopped the game clock
    Frames(4);
    EXPECT_DOUBLE_EQ(t.GetRemainingSeconds(), 6);
    EXPECT_EQ(text->text, "Event starts in\n00m:06s");
    EXPECT_FLOAT_EQ(bar->value(), 6);
    // 6 of 10 seconds are left, so the dial shows 6 / 10 = 0.6, while the bar holds plain seconds.
    EXPECT_FLOAT_EQ(dial->fillAmount, 0.6f);

    Frames(6);
    EXPECT_EQ(ends, 0);  // at 0, the end is raised on the next frame
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t.timerRunning);
    EXPECT_EQ(text->text, "Event starts in\n00m:00s");
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(dial->fillAmount, 0);
}

TEST_F(TimerTest, LongFrameNeverShowsANegativeTime) {
    Timer& t = Make([](Timer& x) { x.seconds = 1; });
    // 1 - 2.5 would be -1.5; the time is held at 0 before the text is written.
    Frames(1, 2.5f);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 0);
    EXPECT_EQ(text->text, "Event starts in\n00m:00s");
}

TEST_F(TimerTest, CountUpStopsAtItsLengthAndRaisesOnce) {
    Timer& t = Make([](Timer& x) {
        x.countMethod = Timer::CountMethod::CountUp;
        x.seconds = 3;
    });
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(dial->fillAmount, 0);
    // Three one-second frames reach the length of 3, but as with counting down the end is raised
    // on the frame after. Time, text and bar then stay at 3 and do not return to 0.
    Frames(3);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 3);
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(dial->fillAmount, 1);
    Frames(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t.timerRunning);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 3);
    EXPECT_EQ(text->text, "Event starts in\n00m:03s");
    EXPECT_FLOAT_EQ(bar->value(), 3);
}

TEST_F(TimerTest, StartsAreIgnoredWhileRunningAndCustomStartKeepsTheOutputs) {
    Timer& t = Make([](Timer& x) { x.seconds = 10; });
    Frames(1);
    // Both calls must leave the running countdown alone: it stays at 10 - 1 = 9 and becomes
    // neither 10 nor 50.
    t.StartTimer();
    t.StartTimerCustom(50);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 9);

    // Stopping also puts the time and the bar back to the configured 10 seconds.
    t.StopTimer();
    EXPECT_FALSE(t.timerRunning);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 10);
    EXPECT_FLOAT_EQ(bar->value(), 10);

    t.StartTimerCustom(4);
    EXPECT_TRUE(t.timerRunning);
    EXPECT_EQ(text->text, "Event starts in\n00m:10s");  // no reset, so no new text yet
    Frames(1);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 3);
    // The bar was at 10 and loses one second to reach 9, although the custom time went from 4 to
    // 3.
    EXPECT_FLOAT_EQ(bar->value(), 9);  // the bar just keeps losing frame time

    t.timerPaused = true;
    Frames(2);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 3);
    // Clearing the flags lets StartTimer begin afresh at the configured 10 seconds; the 3 left
    // from the paused custom run are dropped.
    t.ResetTimerBools();
    t.StartTimer();
    EXPECT_DOUBLE_EQ(t.timeRemaining, 10);
}

TEST_F(TimerTest, WithoutStartAtRuntimeOnlyTheInitialTextIsWritten) {
    Timer& t = Make([](Timer& x) {
        x.minutes = 2;
        x.startAtRuntime = false;
    });
    Frames(3);
    EXPECT_FALSE(t.timerRunning);
    EXPECT_EQ(text->text, "Event starts in\n02m:00s");
}

TEST_F(TimerTest, SetTimeKeepsWholeDaysAndAddsMilliseconds) {
    using namespace std::chrono;
    Timer& t = Make([](Timer& x) { x.startAtRuntime = false; });
    // The day is folded into the hours, 24 + 5 = 29. The 250 milliseconds count in the remaining
    // time, 104430.25, but not in the bar's maximum of 104430.
    t.SetTime(days(1) + hours(5) + seconds(30) + milliseconds(250), true, "", "");
    EXPECT_EQ(t.hours, 29);
    EXPECT_EQ(t.seconds, 30);
    EXPECT_EQ(t.miliseconds, 250);
    EXPECT_DOUBLE_EQ(t.timeRemaining, 29 * 3600 + 30.25);
    EXPECT_FLOAT_EQ(bar->maxValue, 29 * 3600 + 30);
    Frames(1);
    EXPECT_EQ(text->text, "Event ends in\n01d:05h");

    t.StopTimer();
    t.SetTime(-minutes(5), false, "", "");  // an end already past ends at once
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, TextFramesFollowTheSwitchesOnBothTexts) {
    struct Case {
        bool runStartTimer;
        bool duringEvent;
        std::string begin, after;
        bool secondsDisplay;
        std::string want;
    };
    const std::vector<Case> cases = {
        {true, true, "ignored", "", true, "01m:05s remaining"},
        {false, true, "", "", true, "Event ends in\n01m:05s"},
        {false, false, "", "", true, "Event starts in\n01m:05s"},
        {false, false, "Come back in ", "\nto play again!", true, "Come back in 01m:05s\nto play again!"},
        {false, false, "", "", false, "Event starts in\n01m:s"},
    };
    UiText* second = nullptr;
    Timer& t = Make([&](Timer& x) {
        x.startAtRuntime = false;
        second = &x.object().AddComponent<UiText>();  // the rich-text output, wired by hand
        x.richText = second;
    });
    for (const Case& c : cases) {
        // SetTime sets the timer going even with startAtRuntime off, so the flags are cleared
        // before each case. One frame then takes 66 seconds to 65, the 01m:05s in the table.
        t.ResetTimerBools();
        t.runStartTimer = c.runStartTimer;
        t.secondsDisplay = c.secondsDisplay;
        t.SetTime(std::chrono::seconds(66), c.duringEvent, c.begin, c.after);
        Frames(1);
        EXPECT_EQ(text->text, c.want);
        EXPECT_EQ(second->text, c.want);
    }
}

TEST(TimerClassTest, CountsGameTimeShowsPlusOneSecondAndRunsOut) {
    EXPECT_EQ(TimerClass::FormatTime(59), "01:00");
    EXPECT_EQ(TimerClass::FormatTime(125.5f), "02:06");

    Engine engine;
    TimerClass* timer = nullptr;
    UiText* text = nullptr;
    engine.RegisterScene(0, "T", [&](Scene& s) {
        Object& o = s.CreateObject("clock");
        text = &o.AddComponent<UiText>();
        timer = &o.AddComponent<TimerClass>();
        timer->timeText = text;
    });
    engine.LoadSceneNow(0);
    Log::Clear();

    engine.Frame(1);
    EXPECT_FLOAT_EQ(timer->timeRemaining, 10);  // not started
    timer->TimePlayStop(true);
    engine.time.timeScale = 0;
    engine.Frame(1);
    EXPECT_FLOAT_EQ(timer->timeRemaining, 10);  // game clock stopped
    engine.time.timeScale = 1;
    engine.Frame(1);
    // The first counted frame takes 10 to 9, shown as 00:10. Nine more bring it to 0, shown as
    // 00:01, and the timer has still not reported running out.
    EXPECT_EQ(text->text, "00:10");
    for (int i = 0; i < 9; ++i) engine.Frame(1);
    EXPECT_EQ(text->text, "00:01");
    EXPECT_FALSE(Log::Contains("Time has run out!"));
    // Three frames rather than one, to show that the message is logged once and the timer then
    // stays stopped.
    for (int i = 0; i < 3; ++i) engine.Frame(1);
    EXPECT_EQ(Log::Count("Time has run out!"), 1);
    EXPECT_FALSE(timer->timerIsRunning);
}

}  // namespace
