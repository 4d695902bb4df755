#include "arena/FighterShell.h"

#include "arena/HealthBarBuilder.h"
#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerVisual.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Body settings of a fighter: a disc of mass ~ its area (bigger tops shove
// smaller ones), a little damping so a rebound fades, bouncy rims.
constexpr float kMassPerArea = 1.27f;  // a radius-0.5 top weighs 1
constexpr float kLinearDamping = 0.4f;
constexpr float kRestitution = 0.6f;
}  // namespace

FighterShell FighterShell::Begin(eng::Object& o, const SpinnerTemplate& t, bool enemy, int layer, const char* tag) {
    FighterShell shell;
    o.layer = layer;
    o.tag = tag;
    // Child 0 is the model node (the top bounces on it when celebrating),
    // child 1 the health bar.
    shell.model = &o.scene()->CreateObject("modelTop", &o);
    shell.look = &o.AddComponent<SpinnerVisual>();
    shell.look->ApplyTemplate(t, enemy);
    shell.look->model = shell.model;
    auto& body = o.AddComponent<eng::Rigidbody>();
    // Waiting on the board the body is kinematic; the fight turns it dynamic.
    body.SetKinematic(true);
    body.freezeRotation = true;
    body.useGravity = false;
    body.mass = kMassPerArea * eng::kPi * t.radius * t.radius;
    body.linearDamping = kLinearDamping;
    shell.body = &body;
    auto& collider = o.AddComponent<eng::CircleCollider>();
    collider.radius = t.radius;
    collider.restitution = kRestitution;
    shell.collider = &collider;
    return shell;
}

HealthBar& FighterShell::AddBar(eng::Object& o) { return HealthBarBuilder::Add(o, kHealthBarHeight); }
