#include "main_mode/SpinnerFactory.h"

#include "arena/HealthBarBuilder.h"
#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerVisual.h"
#include "arena/HealthBar.h"
#include "main_mode/EnemySpinner.h"
#include "arena/Layers.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Body settings of a fighter: a disc of mass ~ its area (bigger tops shove
// smaller ones), a little damping so a rebound fades, bouncy rims.
constexpr float kMassPerArea = 1.27f;  // a radius-0.5 top weighs 1
constexpr float kLinearDamping = 0.4f;
constexpr float kRestitution = 0.6f;
constexpr float kHealthBarHeight = 1.1f;  // above the top's centre, units


// Fills the parts every fighter shares: look, body, collider and stats.
template <class T>
T& Build(eng::Object& o, const SpinnerTemplate& t, bool enemy, int layer, const char* tag) {
    o.layer = layer;
    o.tag = tag;
    // Child 0 is the model node (the top bounces on it when celebrating),
    // child 1 the health bar.
    eng::Object& model = o.scene()->CreateObject("modelTop", &o);
    auto& look = o.AddComponent<SpinnerVisual>();
    look.ApplyTemplate(t, enemy);
    look.model = &model;
    auto& body = o.AddComponent<eng::Rigidbody>();
    // Waiting on the board the body is kinematic; the fight turns it dynamic.
    body.SetKinematic(true);
    body.freezeRotation = true;
    body.useGravity = false;
    body.mass = kMassPerArea * eng::kPi * t.radius * t.radius;
    body.linearDamping = kLinearDamping;
    auto& collider = o.AddComponent<eng::CircleCollider>();
    collider.radius = t.radius;
    collider.restitution = kRestitution;
    T& fighter = o.AddComponent<T>();
    look.paused = &fighter.frozen;
    fighter.modelTop = &model;
    fighter.healthBar = &HealthBarBuilder::Add(o, kHealthBarHeight);
    fighter.rb = &body;
    fighter.level = t.level;
    fighter.health = t.health;
    fighter.maxHealth = t.health;
    fighter.damage = t.damage;
    fighter.moveSpeed = t.moveSpeed;
    fighter.hitReward = t.hitReward;
    return fighter;
}

eng::Vec3 OnFloor(eng::Vec3 p) { return {p.x, 0, p.z}; }

}  // namespace

PlayerSpinner& SpinnerFactory::CreatePlayer(int templateIndex, eng::Vec3 position, eng::Object* parent) {
    const SpinnerTemplate& t = SpinnerCatalog::Shipped().Player(templateIndex);
    PlayerSpinner* made = nullptr;
    eng::Engine::Current().Instantiate(
        t.name,
        [&](eng::Object& o) {
            o.transform.SetPosition(OnFloor(position));
            made = &Build<PlayerSpinner>(o, t, false, Layers::kPlayerSpinner, PlayerSpinner::kTag.c_str());
            made->spawnChar = t.spawnChar;
        },
        parent);
    return *made;
}

EnemySpinner& SpinnerFactory::CreateEnemy(int templateIndex, eng::Vec3 position, eng::Object* parent) {
    const SpinnerTemplate& t = SpinnerCatalog::Shipped().Enemy(templateIndex);
    EnemySpinner* made = nullptr;
    eng::Engine::Current().Instantiate(
        t.name,
        [&](eng::Object& o) {
            o.transform.SetPosition(OnFloor(position));
            made = &Build<EnemySpinner>(o, t, true, Layers::kEnemySpinner, EnemySpinner::kTag.c_str());
        },
        parent);
    return *made;
}
