#pragma once
#include "foundation/CustomSingleton.h"

class Timer;

// Shown in the gauntlet when the event occurrence has ended: when the next
// one opens, and the way back to the main mode.
class FeatureEndsPanel : public CustomSingleton<FeatureEndsPanel> {
public:
    eng::Object* parent = nullptr;
    eng::Object* background = nullptr;
    Timer* timer = nullptr;

    // The run-start screen's test: closed, after at least one occurrence
    // (a gauntlet loaded before the first occurrence is a developer's way in).
    static bool EventOver();
    void EnablePanel();
    void SetTimer();
    void ComfirmButtonPressed();
};
