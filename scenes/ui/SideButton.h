#pragma once
#include <string>

#include "scenes/ui/Icons.h"

namespace eng {
class Scene;
class Object;
class UiButton;
}  // namespace eng

// A round-cornered button on the board's left edge: a drawn icon and a
// label under it. `y` is its top, in reference pixels.
namespace SideButton {
eng::UiButton& Build(eng::Scene& scene, eng::Object& hud, const std::string& name, const std::string& label, float y,
                     eng::Color face, Icons::Draw icon);
}
