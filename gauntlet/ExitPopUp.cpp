#include "gauntlet/ExitPopUp.h"

#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

void ExitPopUp::EnableCanvas() {
    if (gemCount) gemCount->text = std::to_string(GameSettingsGauntlet::GauntletCurrentRunGems.Get());
    if (abilityPointsCount) abilityPointsCount->text = std::to_string(GameSettingsGauntlet::GauntletCurrentRunAbilityPoints.Get());
    if (parent) parent->SetActive(true);
}

void ExitPopUp::ConfirmButtonPressed() {
    if (confirmed) return;
    confirmed = true;
    if (exitConfirmButton) exitConfirmButton->interactable = false;
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->RunExit();
}

void ExitPopUp::CancelButtonPressed() {
    if (parent) parent->SetActive(false);
}
