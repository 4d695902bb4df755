/*
 * Steps through the upgrade lesson by switching three masks, with at most one requested on at a
 * time, and uses one named timer to delay the last phase.
 */
#include "gauntlet/UpgradeAbilityTutorialGauntlet.h"

void UpgradeAbilityTutorialGauntlet::Masks(bool abilitiesButton, bool freeze, bool close) {
    if (abilitiesButtonMask) abilitiesButtonMask->SetActive(abilitiesButton);
    if (freezeAbilityMask) freezeAbilityMask->SetActive(freeze);
    if (closeButtonMask) closeButtonMask->SetActive(close);
}

void UpgradeAbilityTutorialGauntlet::PhaseOne() {
    currentPhase = Phase::one;
    Masks(true, false, false);
}

void UpgradeAbilityTutorialGauntlet::PhaseTwo() {
    // A phase-three step still pending would otherwise hide the pop-up opened here.
    CancelInvoke("UpgradePhaseThree");
    currentPhase = Phase::two;
    Masks(false, true, false);
    if (upgradeAbilityPopUp) upgradeAbilityPopUp->SetActive(true);
    if (freeUpgradeHook_) freeUpgradeHook_();
}

void UpgradeAbilityTutorialGauntlet::PhaseThree() {
    // currentPhase stays as it was until the delay ends, and DisableTutorial can still cancel the
    // change.
    Invoke("UpgradePhaseThree", kPhaseThreeDelay, [this] {
        currentPhase = Phase::three;
        Masks(false, false, true);
        if (upgradeAbilityPopUp) upgradeAbilityPopUp->SetActive(false);
    });
}

void UpgradeAbilityTutorialGauntlet::DisableTutorial() {
    CancelInvoke("UpgradePhaseThree");
    currentPhase = Phase::none;
    Masks(false, false, false);
    if (upgradeAbilityPopUp) upgradeAbilityPopUp->SetActive(false);
}
