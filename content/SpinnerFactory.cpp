/*
 * Builds complete fighter objects from catalog templates: it looks up the template, then assembles
 * the object inside the setup callback handed to Instantiate. Both public methods share one
 * assembly routine and differ in the catalog lookup, layer, tag and component type. The reference
 * they return is to the fighter component, not to the object that holds it.
 */
#include "content/SpinnerFactory.h"

#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerVisual.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/Layers.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Fills the parts every fighter shares: look, body, collider and stats.
template <class T>
T& Build(eng::Object& o, const SpinnerTemplate& t, bool enemy, int layer, const char* tag) {
    o.layer = layer;
    o.tag = tag;
    o.AddComponent<SpinnerVisual>().ApplyTemplate(t, enemy);
    auto& body = o.AddComponent<eng::Rigidbody>();
    // Waiting on the board the body is kinematic; the fight turns it dynamic.
    body.SetKinematic(true);
    body.freezeRotation = true;
    body.useGravity = false;
    auto& collider = o.AddComponent<eng::CircleCollider>();
    collider.radius = t.radius;
    collider.restitution = 0.6f;
    T& fighter = o.AddComponent<T>();
    fighter.level = t.level;
    // Current and maximum health both come from the template's single value, so a new fighter
    // starts at full health.
    fighter.health = t.health;
    fighter.maxHealth = t.health;
    fighter.damage = t.damage;
    fighter.moveSpeed = t.moveSpeed;
    fighter.hitReward = t.hitReward;
    return fighter;
}

// Drops the height, so {2, 5, 3} becomes {2, 0, 3} and the fighter starts on the floor plane.
eng::Vec3 OnFloor(eng::Vec3 p) { return {p.x, 0, p.z}; }

}  // namespace

PlayerSpinner& SpinnerFactory::CreatePlayer(int templateIndex, eng::Vec3 position, eng::Object* parent) {
    const SpinnerTemplate& t = SpinnerCatalog::Shipped().Player(templateIndex);
    PlayerSpinner* made = nullptr;
    // The callback fills `made` through a reference capture and must have run by the time
    // Instantiate returns, since `made` is dereferenced straight after.
    eng::Engine::Current().Instantiate(
        t.name,
        [&](eng::Object& o) {
            o.transform.SetPosition(OnFloor(position));
            made = &Build<PlayerSpinner>(o, t, false, Layers::kPlayerSpinner, "Player");
            // Only the player path copies this field; Build does not touch it.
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
            made = &Build<EnemySpinner>(o, t, true, Layers::kEnemySpinner, "Enemy");
        },
        parent);
    return *made;
}
