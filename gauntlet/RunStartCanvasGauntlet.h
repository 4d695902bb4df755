#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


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
    bool pressed = false;

    static std::string BestRecordText(int maxLevelReached, int waves);
    void EnableCanvas();
    void SetText();
    void SetButtons();
    void StartButtonPressed(int runIndex);
    void DisableCanvas();
};
