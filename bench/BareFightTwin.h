#pragma once
// A bare Box2D world that mirrors the game's fight as it stands when the
// fight starts: every registered collider becomes the same fixture on a body
// of the same kind, mass, damping and pose, the layer matrix filters the same
// pairs, and the fighters steer and rebound as the game's do (acceleration
// towards a random opponent under the speed cap, a velocity change away on
// every hit). A fighter whose health the hits used up flies out as the game's
// does: it moves to the fly-out layer (it touches only the fall zone), turns
// free to rotate, takes the same kick away from the arena and the same spin,
// and stays in the world for the game's removal delay before its body goes.
// It is the yardstick for what the physics alone costs. Header-only: every
// .cpp in bench/ is a benchmark of its own.
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "main_mode/CharacterBase.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SpinnerBase.h"
#include "main_mode/TuningManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

class BareFightTwin : b2ContactListener, b2ContactFilter {
public:
    // flyOut false removes a defeated fighter's body at once (the earlier,
    // cheaper twin, kept for comparison).
    BareFightTwin(eng::Engine& engine, const eng::PhysicsWorld& game, bool flyOut = true)
        : game_(game), world_(b2Vec2(0, 0)), flyOut_(flyOut) {
        world_.SetContactListener(this);
        world_.SetContactFilter(this);
        for (eng::Scene* scene : {&engine.persistentScene(), engine.activeScene()})
            if (scene)
                for (const auto& o : scene->objects()) Mirror(*o);
    }

    // One fixed step: steering, the simulation, then the hits it recorded.
    void Step(float dt) {
        for (Fighter& f : fighters_)
            if (f.alive) Steer(f, dt);
        world_.Step(dt, eng::PhysicsWorld::kVelocityIterations, eng::PhysicsWorld::kPositionIterations);
        for (auto [a, b] : begun_) Hit(a, b);
        begun_.clear();
        for (Fighter& f : fighters_) {
            if (f.alive && f.health <= 0) FlyOut(f);
            else if (!f.alive && f.body && --f.removalSteps <= 0) {
                world_.DestroyBody(f.body);
                f.body = nullptr;
            }
        }
    }
    int BodyCount() const { return world_.GetBodyCount(); }
    int Hits() const { return hits_; }

private:
    struct Info {
        int layer = 0;
        int fighter = -1;
    };
    struct Fighter {
        b2Body* body = nullptr;
        int side = 0;  // 0 player, 1 enemy
        float health = 0, damage = 0, acceleration = 0, cap = 0;
        int target = -1;
        bool alive = true;
        Info* info = nullptr;
        int removalSteps = 0;  // fixed steps left before a defeated fighter's body goes
    };

    // SpinnerBase::MakeSpinnerFlyOutOfTheArena on the bare body: the same
    // draws' ranges (spin, its scale, the kick away), the same one-step force
    // and torque, the same layer; the height channel has no Box2D cost.
    void FlyOut(Fighter& f) {
        f.alive = false;
        f.removalSteps = flyOut_ ? static_cast<int>(std::lround(SpinnerBase::kRemoveDelay / eng::Time::fixedDeltaTime)) : 0;
        if (!flyOut_) {
            world_.DestroyBody(f.body);
            f.body = nullptr;
            return;
        }
        f.info->layer = SpinnerBase::kFlyOutLayer;
        for (b2Fixture* x = f.body->GetFixtureList(); x; x = x->GetNext()) x->Refilter();
        f.body->SetFixedRotation(false);
        std::uniform_real_distribution<float> unit(0, 1);
        const float spin = (2 * unit(random_) - 1) * std::cbrt(unit(random_));
        const float spinK = 2;  // the game draws an int in [2, 3)
        const float awayK = 8 + std::floor(3 * unit(random_));
        const float away = (f.side == 0 ? -1.0f : 1.0f) * awayK * SpinnerBase::kFlyOutForceUnit;
        // The game's yaw turns the other way round from Box2D's angle.
        f.body->ApplyTorque(-f.body->GetInertia() * spin * spinK * SpinnerBase::kFlyOutForceUnit, true);
        f.body->ApplyForceToCenter(f.body->GetMass() * b2Vec2(0, away), true);
    }

    void Mirror(const eng::Object& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        std::vector<eng::Collider*> colliders;
        for (const auto& c : o.components())
            if (auto* col = dynamic_cast<eng::Collider*>(c.get()); col && col->registered()) colliders.push_back(col);
        if (colliders.empty()) return;
        const auto* rb = o.GetComponent<eng::Rigidbody>();
        b2BodyDef def;
        def.type = !rb ? b2_staticBody : rb->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
        const eng::Vec3 p = o.transform.position();
        def.position.Set(p.x, p.z);
        def.angle = eng::PlanarPose::AngleFromYaw(o.transform.yaw());
        if (rb) {
            def.linearDamping = rb->linearDamping;
            def.angularDamping = rb->angularDamping;
            def.fixedRotation = rb->freezeRotation;
            def.linearVelocity.Set(rb->velocity().x, rb->velocity().z);
        }
        infos_.push_back(std::make_unique<Info>(Info{o.layer, -1}));
        Info& info = *infos_.back();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&info);
        b2Body* body = world_.CreateBody(&def);
        float area = 0;
        for (const eng::Collider* c : colliders)
            if (!c->isTrigger) area += c->Describe().Area();
        for (const eng::Collider* c : colliders) AddFixture(*body, *c, rb && area > 0 ? rb->mass / area : 0);
        if (const auto* ch = o.GetComponent<CharacterBase>()) AddFighter(*ch, *body, info);
    }

    static void AddFixture(b2Body& body, const eng::Collider& c, float density) {
        const eng::ColliderShape s = c.Describe();
        b2FixtureDef def;
        def.friction = c.friction;
        def.restitution = c.restitution;
        def.isSensor = c.isTrigger;
        def.density = c.isTrigger ? 0 : density;
        b2CircleShape circle;
        b2PolygonShape box;
        b2ChainShape chain;
        std::vector<b2Vec2> points;
        switch (s.kind) {
            case eng::ColliderShape::Kind::Circle:
                circle.m_radius = s.radius;
                circle.m_p.Set(s.center.x, s.center.y);
                def.shape = &circle;
                break;
            case eng::ColliderShape::Kind::Box:
                box.SetAsBox(s.halfExtents.x, s.halfExtents.y, b2Vec2(s.center.x, s.center.y), 0);
                def.shape = &box;
                break;
            case eng::ColliderShape::Kind::Chain:
                for (eng::Vec2 q : s.loop) points.emplace_back(q.x, q.y);
                chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
                def.shape = &chain;
                break;
        }
        body.CreateFixture(&def);
    }

    void AddFighter(const CharacterBase& ch, b2Body& body, Info& info) {
        const auto* spinner = dynamic_cast<const SpinnerBase*>(&ch);
        const TuningManager* tuning = TuningManager::instance();
        Fighter f;
        f.body = &body;
        f.side = dynamic_cast<const PlayerSpinner*>(&ch) ? 0 : 1;
        f.health = ch.health;
        f.damage = ch.HitDamage(1);
        f.acceleration = (spinner ? spinner->moveSpeed : 1) * (tuning ? tuning->speedMultiplier : 1);
        f.cap = tuning ? tuning->speedCap : 1;
        f.info = &info;
        info.fighter = static_cast<int>(fighters_.size());
        fighters_.push_back(f);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return game_.GetLayerCollision(InfoOf(a->GetBody()).layer, InfoOf(b->GetBody()).layer);
    }
    void BeginContact(b2Contact* contact) override {
        const int a = InfoOf(contact->GetFixtureA()->GetBody()).fighter;
        const int b = InfoOf(contact->GetFixtureB()->GetBody()).fighter;
        if (a >= 0 && b >= 0 && fighters_[a].side != fighters_[b].side) begun_.emplace_back(a, b);
    }
    static const Info& InfoOf(b2Body* body) { return *reinterpret_cast<const Info*>(body->GetUserData().pointer); }

    int PickTarget(const Fighter& f) {
        std::vector<int> pool;
        for (size_t i = 0; i < fighters_.size(); ++i)
            if (fighters_[i].alive && fighters_[i].side != f.side) pool.push_back(static_cast<int>(i));
        if (pool.empty()) return -1;
        return pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random_)];
    }

    void Steer(Fighter& f, float dt) {
        if (f.target < 0 || !fighters_[static_cast<size_t>(f.target)].alive) f.target = PickTarget(f);
        if (f.target < 0) return;
        b2Vec2 d = fighters_[static_cast<size_t>(f.target)].body->GetPosition() - f.body->GetPosition();
        d.Normalize();
        b2Vec2 v = f.body->GetLinearVelocity() + (f.acceleration * dt) * d;
        const float speed = v.Length();
        if (speed > f.cap && speed > 0) v *= f.cap / speed;
        f.body->SetLinearVelocity(v);
    }

    void Hit(int a, int b) {
        Fighter& fa = fighters_[static_cast<size_t>(a)];
        Fighter& fb = fighters_[static_cast<size_t>(b)];
        if (!fa.alive || !fb.alive) return;
        ++hits_;
        fa.health -= fb.damage;
        fb.health -= fa.damage;
        Rebound(fa, fb);
        Rebound(fb, fa);
    }

    void Rebound(Fighter& f, const Fighter& hitter) {
        if (f.health <= 0) return;
        b2Vec2 toHitter = hitter.body->GetPosition() - f.body->GetPosition();
        toHitter.Normalize();
        const float phi = std::uniform_real_distribution<float>(0, 2 * b2_pi)(random_);
        b2Vec2 direction = toHitter + CharacterBase::kReboundScatter * b2Vec2(std::cos(phi), std::sin(phi));
        direction.Normalize();
        f.body->SetLinearVelocity(f.body->GetLinearVelocity() - CharacterBase::kReboundSpeed * direction);
    }

    const eng::PhysicsWorld& game_;
    b2World world_;
    bool flyOut_;
    std::vector<std::unique_ptr<Info>> infos_;
    std::vector<Fighter> fighters_;
    std::vector<std::pair<int, int>> begun_;  // fighter indices, recorded inside the step
    std::mt19937 random_{1};
    int hits_ = 0;
};
