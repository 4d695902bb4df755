#pragma once
#include <functional>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"

// The statistics layout of a lost run's end: the waves cleared of the run,
// a bar filling to that share, the new-best notice, then either the claim
// controls or, on the very first run of the first event, the tap-to-continue
// claim that leads into the upgrade lesson.
class StatsCanvasGauntlet : public CustomSingleton<StatsCanvasGauntlet> {
public:
    static constexpr float kFillDelay = 0.2f;      // seconds before the bar moves
    static constexpr float kFillSpeed = 1.0f;      // bar share per second
    static constexpr float kButtonsDelay = 0.4f;
    static constexpr float kTapTextSeconds = 0.3f;
    static constexpr float kTapButtonDelay = 0.8f;  // after the text's scale-in
    static constexpr float kReloadSeconds = 2.0f;

    eng::UiText* wavesCleared = nullptr;
    eng::UiText* tapToContinueText = nullptr;
    eng::Object* newBestText = nullptr;
    eng::UiImage* fillImage = nullptr;
    eng::Object* bottomPart = nullptr;
    eng::UiButton* tapToContinueButton = nullptr;
    eng::Object* buttonsParent = nullptr;
    bool startToFill = false;
    bool continueButtonPressed = false;
    float targetFill = 0;

    // Starts the upgrade lesson after the first claim (the tutorials' part);
    // without it, or with freeze past level 1, the scene reloads.
    std::function<void()> startUpgradeLesson;

    // `wave` of `waves` reached, `bestBefore` the record before this run,
    // `firstEver` the very first run of the first event.
    void Show(int wave, int waves, int bestBefore, bool firstEver);
    void LateUpdate() override;
    void TapToContinueButtonPressed();
};
