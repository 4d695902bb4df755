/*
 * Supplies the shared fixture for the physics tests: an engine, a world and short helpers that
 * spawn objects and advance time. GoogleTest constructs a new fixture for each test, so bodies and
 * layer settings don't leak between tests. The helpers return references to objects the engine
 * owns, which are valid until the object is destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// A real engine with an empty scene and an installed physics world; each
// Frame(0.02) runs exactly one physics step.
class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        // The world goes in before the scene loads, so components added later find it when they
        // are enabled.
        world.Install(engine);
        engine.RegisterScene(0, "Physics", [](eng::Scene&) {});
        engine.LoadSceneNow(0);
    }

    eng::Object& Spawn(const std::string& name, eng::Vec3 position,
                       const std::function<void(eng::Object&)>& build = nullptr) {
        return engine.Instantiate(name, [&](eng::Object& o) {
            // Set before build runs, so build can read the position or replace it.
            o.transform.localPosition = position;
            if (build) build(o);
        });
    }
    // A dynamic disc with no damping.
    eng::Rigidbody& Ball(const std::string& name, eng::Vec3 position, float radius = 0.5f, int layer = 0) {
        // Filled in by the callback, which must have run by the time Spawn returns.
        eng::Rigidbody* body = nullptr;
        Spawn(name, position, [&](eng::Object& o) {
            o.layer = layer;
            body = &o.AddComponent<eng::Rigidbody>();
            body->angularDamping = 0;
            o.AddComponent<eng::CircleCollider>().radius = radius;
        });
        return *body;
    }
    eng::Object& Wall(const std::string& name, eng::Vec3 position, eng::Vec3 size, int layer = 0) {
        return Spawn(name, position, [&](eng::Object& o) {
            o.layer = layer;
            // No Rigidbody is added, so the wall stays put when hit.
            o.AddComponent<eng::BoxCollider>().size = size;
        });
    }
    void Steps(int n) {
        // Passing exactly the fixed step keeps n frames equal to n physics steps; another value
        // could run none or several.
        for (int i = 0; i < n; ++i) engine.Frame(eng::Time::fixedDeltaTime);
    }

    eng::Engine engine;
    eng::PhysicsWorld world;  // destroyed first: the engine's teardown then finds no world
};
