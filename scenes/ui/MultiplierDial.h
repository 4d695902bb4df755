#pragma once
#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"

namespace eng {
class Object;
class Scene;
class UiImage;
}  // namespace eng

// The level-end multiplier dial: a half ring of four bright zones (x2 on the
// left to x5 on the right) and a needle that follows the pivot's local z
// angle (degrees, counter-clockwise from straight up).
namespace MultiplierDial {
Icons::Draw Draw(const eng::Object* pivot);

// The dial as a touchable image (`startRotBtnImg`) with its pivot
// (`arrowAnchor`) at the bottom centre, drawn by Draw.
struct Parts {
    eng::UiImage& dial;
    eng::Object& pivot;
};
Parts Add(eng::Scene& scene, eng::Object& parent, const UiFactory::Place& place);
}  // namespace MultiplierDial
