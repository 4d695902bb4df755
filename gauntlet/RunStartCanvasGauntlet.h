#pragma once
#include <functional>
#include <optional>
#include <string>

#include "foundation/CustomSingleton.h"
#include "foundation/Extension.h"
#include "gauntlet/ScreenRefs.h"

class Timer;


// The run-start screen: the best record, the one difficulty button that
// matches the run's wins, and the way home. The first press starts the run;
// the controls are disabled at once, so a second press (during the exit
// animation) never starts it twice.
class RunStartCanvasGauntlet : public CustomSingleton<RunStartCanvasGauntlet> {
public:
    eng::Object* parent = nullptr;
    eng::UiText* bestRecord = nullptr;
    eng::UiButton* normalModeButton = nullptr;
    eng::UiButton* hardModeButton = nullptr;
    eng::UiButton* extremeModeButton = nullptr;
    eng::UiButton* homeButton = nullptr;
    Timer* timer = nullptr;  // the event's time left; hidden without a schedule
    bool pressed = false;

    // The event schedule's answer when the screen opens: the time left and
    // whether the event runs. Installed by the schedule; unset, no timer
    // shows. An event that no longer runs calls `featureEnds`.
    struct EventTime {
        Extension::TimeSpan left{};
        bool active = false;
    };
    static inline std::function<std::optional<EventTime>()> eventTimeLeft;
    static inline std::function<void()> featureEnds;

    static std::string BestRecordText(int maxLevelReached, int waves);
    void EnableCanvas();
    void SetText();
    void SetButtons();
    void ShowEventTime();
    void StartButtonPressed(int runIndex);
    void DisableCanvas();
};
