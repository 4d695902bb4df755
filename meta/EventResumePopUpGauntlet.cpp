/*
 * Offers an unfinished gauntlet run for resuming. EnableCanvas opens the pop-up only if
 * RunToResume agrees, then SetText fills in chapter and wave; the buttons either load the gauntlet
 * scene or discard the run. Discarding clears no run data here: it sets GauntletShouldReset, and
 * RunToResume refuses as long as that is set.
 */
#include "meta/EventResumePopUpGauntlet.h"

#include "foundation/Extension.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/SaveSystem.h"
#include "meta/GauntletEnterButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"

using GS = GameSettingsGauntlet;

bool EventResumePopUpGauntlet::RunToResume() {
    if (GS::GauntletLevelIndex.Get() == 1 || GS::GauntletShouldReset.Get() != 0) return false;
    const std::optional<nlohmann::json> doc = SaveSystem::LoadData();
    // No document, one that is not an object, or one lacking the flag counts as no pending reset.
    const bool pendingReset = doc && doc->is_object() && doc->value("shouldReset", false) == true;
    return !pendingReset;
}

std::string EventResumePopUpGauntlet::InfoText(int runIndex, int wave) {
    // The run index counts from 0 and the chapter from 1: index 3 reads as Chapter IV.
    return "Resume <color=#00ff00ff>Chapter " + Extension::NumberToRoman(runIndex + 1) +
           "</color>? \nYou have completed <color=#00ff00ff>" + std::to_string(wave) + "/" +
           std::to_string(kWaveCountShown) +
           "</color> Battles. If you choose to discard your attempt, all progress and loot will be lost.";
}

void EventResumePopUpGauntlet::EnableCanvas() {
    if (!RunToResume()) return;
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletPopUPResumeShown();
    Show();
    SetText();
}

void EventResumePopUpGauntlet::SetText() {
    if (GS::GauntletLevelIndex.Get() == 1) {
        DisableCanvas();
        return;
    }
    if (infoText) infoText->text = InfoText(GS::CurrentRunIndex.Get(), GS::GauntletLevelIndex.Get());
}

void EventResumePopUpGauntlet::ResumeButtonClicked() {
    // At level index 1 there is no run to go back to, so the press only closes the pop-up and
    // reports nothing.
    if (GS::GauntletLevelIndex.Get() == 1) {
        DisableCanvas();
        return;
    }
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletPopUPResumeClick("comfirm");
    GauntletEnterButton::EnableGauntletMode();
}

void EventResumePopUpGauntlet::DiscardButtonCLicked() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletPopUPResumeClick("cancel");
    GS::GauntletShouldReset.Set(1);
    DisableCanvas();
}
