/*
 * Builds a complete boss inside the Instantiate callback: look, body, collider, Boss component and
 * health bar first, then one child per attacking part. The parts come last because each stores a
 * pointer to the Boss and adds itself to its attack list and to the visual's arms. Health and
 * damage are not set here; BossManager fills them in when the fight starts, from the roster the
 * caller adds the boss to.
 */
#include "main_mode/BossFactory.h"

#include "arena/HealthBarBuilder.h"
#include <algorithm>
#include <string>

#include "content/BossCatalog.h"
#include "content/visuals/BossVisual.h"
#include "arena/HealthBar.h"
#include "main_mode/Boss.h"
#include "main_mode/BossAttack.h"
#include "arena/Layers.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr const char* kBossTag = "Boss";
constexpr float kBossMassPerArea = 4.0f;  // heavy once a thaw makes it dynamic
constexpr float kBossDamping = 2.0f;
constexpr float kBarAboveRadius = 0.9f;   // health bar height over the boss radius
constexpr float kBossBarWidth = 90.0f;    // reference pixels


void AddPart(eng::Object& bossObject, Boss& boss, BossVisual& visual, const BossTemplate& t, int k) {
    eng::Object& part = bossObject.scene()->CreateObject(t.name + "_Attack" + std::to_string(k), &bossObject);
    part.tag = kBossTag;
    part.layer = Layers::kBoss;
    auto& attack = part.AddComponent<BossAttack>();
    attack.damage = t.attackDamage;
    attack.bossParent = &boss;
    attack.reach = t.attackReach;
    attack.spinDegreesPerSecond = t.spinDegreesPerSecond;
    // Spreads the parts evenly over the circle: with three parts they start at 0, 120 and 240
    // degrees.
    attack.angleDegrees = 360.0f * static_cast<float>(k) / static_cast<float>(t.attackCount);
    // Needs reach and angle set first; puts the part on its circle before its first Update.
    attack.Place();
    part.AddComponent<eng::CircleCollider>().radius = t.attackSize * 0.5f;
    boss.attacks.push_back(&attack);
    visual.arms.push_back({&part, attack.reach});
}

}  // namespace

Boss& BossFactory::Create(int bossIndex, eng::Vec3 position, eng::Object* parent) {
    const BossCatalog& catalog = BossCatalog::Shipped();
    const BossTemplate& t = catalog.Boss(bossIndex);
    // Filled in by the callback, which has to run before Instantiate returns because the pointer
    // is dereferenced right after.
    Boss* made = nullptr;
    eng::Engine::Current().Instantiate(
        t.name,
        [&](eng::Object& o) {
            o.transform.SetPosition(position);
            o.tag = kBossTag;
            o.layer = Layers::kBoss;
            auto& visual = o.AddComponent<BossVisual>();
            visual.ApplyTemplate(t);
            auto& body = o.AddComponent<eng::Rigidbody>();
            body.SetKinematic(true);
            body.freezeRotation = true;
            body.useGravity = false;
            body.floorHeight = position.y;
            // Mass grows with the footprint: radius 1 gives about 12.6, radius 2 about 50.3.
            body.mass = kBossMassPerArea * eng::kPi * t.radius * t.radius;
            body.linearDamping = kBossDamping;
            o.AddComponent<eng::CircleCollider>().radius = t.radius;
            made = &o.AddComponent<Boss>();
            made->rb = &body;
            // The bar rises with the boss's size: a radius of 2 puts it at 2.8.
            made->healthBar = &HealthBarBuilder::Add(o, t.radius * kBarAboveRadius + 1.0f, kBossBarWidth);
            made->bossTemplateIndex = std::clamp(bossIndex, 0, catalog.Count() - 1);
            // Levels count from 1, so templateIndex() gives the clamped index back.
            made->level = made->bossTemplateIndex + 1;
            for (int k = 0; k < t.attackCount; ++k) AddPart(o, *made, visual, t, k);
        },
        parent);
    return *made;
}
