#pragma once
#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


// The exit confirmation: what the player gives up (the run's gems and
// ability points), then abandon the run or stay.
class ExitPopUp : public CustomSingleton<ExitPopUp> {
public:
    eng::Object* parent = nullptr;
    eng::UiText* gemCount = nullptr;
    eng::UiText* abilityPointsCount = nullptr;
    eng::UiButton* exitConfirmButton = nullptr;
    bool confirmed = false;

    void EnableCanvas();
    void ConfirmButtonPressed();
    void CancelButtonPressed();
};
