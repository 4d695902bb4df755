#pragma once

namespace eng {
class Object;
class Rigidbody;
class CircleCollider;
}  // namespace eng
struct SpinnerTemplate;
class SpinnerVisual;
class HealthBar;

// The parts every fighter of either mode has, made from its template: the
// model node, the look, the body and the collider (`Begin`), and after the
// mode's own fighter component, the health bar (`AddBar`).
class FighterShell {
public:
    static constexpr float kHealthBarHeight = 1.1f;  // above the top's centre, units

    eng::Object* model = nullptr;
    SpinnerVisual* look = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::CircleCollider* collider = nullptr;

    static FighterShell Begin(eng::Object& o, const SpinnerTemplate& t, bool enemy, int layer, const char* tag);
    static HealthBar& AddBar(eng::Object& o);
};
