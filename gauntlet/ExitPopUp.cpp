/*
 * Opening fills in the current run's totals before the window appears, and the choice then either
 * ends the run through the game manager or just hides the window. Both choices are reported as
 * events.
 */
#include "gauntlet/ExitPopUp.h"

#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"

void ExitPopUp::EnableCanvas() {
    if (gemCount) gemCount->text = std::to_string(GameSettingsGauntlet::GauntletCurrentRunGems.Get());
    if (abilityPointsCount) abilityPointsCount->text = std::to_string(GameSettingsGauntlet::GauntletCurrentRunAbilityPoints.Get());
    if (parent) parent->SetActive(true);
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletExitButtonClicked();
        events->GauntletQuitRunShown();
    }
}

void ExitPopUp::ConfirmButtonPressed() {
    // A second press is ignored, so the run is left only once. The flag is not cleared on opening
    // or cancelling, and it holds even without a button to disable.
    if (confirmed) return;
    confirmed = true;
    if (exitConfirmButton) exitConfirmButton->interactable = false;
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletExitButtonTriggered();
        events->GauntletQuitRunClick("comfirm");
    }
    // Reported before this call, so the events go out ahead of the run's exit.
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->RunExit();
}

void ExitPopUp::CancelButtonPressed() {
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletQuitRunClick("cancel");
    if (parent) parent->SetActive(false);
}
