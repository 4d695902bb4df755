/*
 * Bundles plain pointers to overlays it does not own; each starts null, and
 * TutorialManagerGauntlet checks for that before using one.
 */
#pragma once

namespace eng {
class Object;
}

// The gauntlet lessons' overlays; only shown and hidden.
struct TutorialPanelGauntlet {
    eng::Object* runStartCanvasAbilitiesMask = nullptr;
    eng::Object* abilitiesHand = nullptr;
    eng::Object* firstAbilitiesMask = nullptr;
    eng::Object* abilityClickHand = nullptr;
    eng::Object* castAbilityHand = nullptr;
    eng::Object* castAbilityPopUp = nullptr;
    eng::Object* upgradeAbilityPopUp = nullptr;
};
