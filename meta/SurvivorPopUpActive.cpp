/*
 * Shows the event intro, reports its appearance and the chosen answer, and leads on to the event's
 * enter button.
 */
#include "meta/SurvivorPopUpActive.h"

#include "meta/GauntletEnterButton.h"
#include "meta/SurvivorPopUpEnabled.h"
#include "services/EventManagerGauntlet.h"

void SurvivorPopUpActive::EnableCanvas() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) {
        e->GauntletFTUEIntroAppears();
        e->FeatureIntroShow();
    }
    Show();
    // The teaser is closed so that the two pop-ups don't overlap.
    if (teaser) teaser->DisableCanvas();
}

void SurvivorPopUpActive::LaterButtonClikced() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->FeatureIntroButtonAction("later");
    DisableCanvas();
}

void SurvivorPopUpActive::LetsGoButtonClicked() {
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->FeatureIntroButtonAction("letsgo");
    // The intro closes first, even when there is no enter button to act on.
    DisableCanvas();
    if (GauntletEnterButton* button = GauntletEnterButton::instance()) button->ButtonClickUnlockedAction();
}
