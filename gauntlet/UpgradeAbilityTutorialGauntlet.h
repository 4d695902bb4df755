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

    // Readies the upgrade screen's free upgrade as phase two starts. The
    // screen installs it when it is made, so the lesson needs no type of it.
    using Hook = void (*)();
    static void SetFreeUpgradeHook(Hook hook) { freeUpgradeHook_ = hook; }

    void PhaseOne();
    void PhaseTwo();
    void PhaseThree();
    void DisableTutorial();

private:
    static inline Hook freeUpgradeHook_ = nullptr;
    void Masks(bool abilitiesButton, bool freeze, bool close);
};
