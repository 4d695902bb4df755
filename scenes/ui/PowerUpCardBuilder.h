#pragma once
#include <string>

namespace eng {
class Scene;
class Object;
}  // namespace eng
class PowerUpItem;

// A power-up card: a face with an icon disc, the name, stars or a one-shot
// label, and the description; a button when it can be chosen.
class PowerUpCardBuilder {
public:
    static constexpr float kWidth = 160, kHeight = 250;
    static PowerUpItem& Build(eng::Scene& scene, eng::Object& parent, const std::string& name, bool choosable);
};
