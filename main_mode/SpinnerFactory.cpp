/*
 * Builds player and enemy fighters from catalogue templates. Both creators look up a template,
 * instantiate an object and, inside the instantiate callback, set its position before one shared
 * builder adds the shell, the fighter component and its stats. The builder returns the component,
 * which the creator hands back by reference. Player and enemy differ in catalogue list, layer and
 * tag.
 */
#include "main_mode/SpinnerFactory.h"

#include "arena/FighterShell.h"
#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerVisual.h"
#include "arena/HealthBar.h"
#include "main_mode/EnemySpinner.h"
#include "arena/Layers.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace {

// The shared parts from the arena, then the main mode's fighter and its stats.
template <class T>
T& Build(eng::Object& o, const SpinnerTemplate& t, bool enemy, int layer, const char* tag) {
    const FighterShell shell = FighterShell::Begin(o, t, enemy, layer, tag);
    T& fighter = o.AddComponent<T>();
    // The look gets a pointer to the flag, not a copy, so it can follow later changes to frozen;
    // the fighter must keep its address while the look uses it.
    shell.look->paused = &fighter.frozen;
    fighter.modelTop = shell.model;
    fighter.healthBar = &FighterShell::AddBar(o);
    fighter.rb = shell.body;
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
    // Relies on the callback having filled the pointer by the time Instantiate returns.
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
