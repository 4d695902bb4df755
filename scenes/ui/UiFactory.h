#pragma once
#include <string>

#include "platform/core/Math.h"

namespace eng {
class Scene;
class Object;
class UiImage;
class UiText;
class UiButton;
}  // namespace eng

// Small builders for interface elements in the game's house style, so the
// scene builders read as layouts, not as plumbing. Positions are anchored
// points of the parent (0..1, origin top-left) with a size and an offset in
// reference pixels.
namespace UiFactory {

struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 size{100, 100};
    eng::Vec2 offset{};
};

eng::Object& Canvas(eng::Scene& scene, const std::string& name, int sortOrder);
// An element filling its parent (margins in pixels).
eng::Object& Stretch(eng::Scene& scene, eng::Object& parent, const std::string& name, float margin = 0);
eng::Object& Node(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place);
eng::UiImage& Image(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place,
                    eng::Color color);
eng::UiText& Text(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& text,
                  const Place& place, float fontSize);
// A chunky button; its label is a child text named name + "Text".
eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& label,
                      const Place& place, eng::Color face, float fontSize = 34);
// A modal screen: an inactive root named `name` (a listed screen) holding a
// dimmer named `dimmerName` and a centred panel body, returned.
eng::Object& ModalPanel(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& dimmerName,
                        eng::Vec2 size);

}  // namespace UiFactory
