#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
}

// The main tutorial's overlays, shown and hidden only: the mask around the
// buy button (the board can't be touched while it shows), the rectangle
// mask, the hands and the cast-a-skill lesson.
class TutorialCanvas : public eng::Component {
public:
    eng::Object* panel = nullptr;  // TutorialPanel, the root of them all
    eng::Object* circleMask = nullptr;
    eng::Object* rectangleMask = nullptr;
    eng::Object* spawnHand = nullptr;
    eng::Object* fightHand = nullptr;
    eng::Object* castAbilityParent = nullptr;
    eng::Object* castAbilityTextPopUp = nullptr;

    static bool Showing(const eng::Object* o);
    static void Show(eng::Object* o, bool on);
};
