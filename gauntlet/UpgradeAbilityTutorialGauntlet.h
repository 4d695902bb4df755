#pragma once
#include "foundation/CustomSingleton.h"

// The upgrade lesson: point at the way to the upgrade screen (phase one),
// at the free upgrade of the first ability card (two), then at the close
// control (three). Opening the upgrade screen while freeze is at level 1 in
// the first iteration always starts phase two.
class UpgradeAbilityTutorialGauntlet : public CustomSingleton<UpgradeAbilityTutorialGauntlet> {
public:
    enum class Phase { none = 0, one = 1, two = 2, three = 3 };
    static constexpr float kPhaseThreeDelay = 1.0f;  // scaled seconds after the upgrade

    Phase currentPhase = Phase::none;
    eng::Object* abilitiesButtonMask = nullptr;
    eng::Object* freezeAbilityMask = nullptr;
    eng::Object* closeButtonMask = nullptr;
    eng::Object* upgradeAbilityPopUp = nullptr;

    void PhaseOne();
    void PhaseTwo();
    void PhaseThree();
    void DisableTutorial();

private:
    void Masks(bool abilitiesButton, bool freeze, bool close);
};
