#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {

class Engine;
class Component;
class Collider;
class Rigidbody;
struct BodyEntry;

// Rigid bodies on the ground plane. World (x, z) is the simulation's plane;
// height is the Rigidbody's own channel. One world runs at a time: the
// colliders and rigidbodies that get enabled join PhysicsWorld::Current().
//
// Each step (Step, called by the engine on every fixed step once installed):
// settings and moved transforms are pushed into the bodies, the simulation
// advances, dynamic bodies write their pose back to their transforms, and
// then the contacts and triggers recorded during the simulation are
// delivered to every component of both objects, in order of collider ids.
// No game code runs while the simulation advances.
//
// Same inputs give bit-identical results within a process; across processes
// and optimisation levels this relies on building with -ffp-contract=off and
// without host-specific code generation (see the top-level CMakeLists).
class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world components join; the latest constructed or installed one.
    static PhysicsWorld* Current();

    // Becomes the engine's physics step and the current world, and takes in
    // the physics components already enabled in the engine's scenes.
    void Install(Engine& engine);
    void Step(float dt);

    // Height-channel gravity, world units/s² (negative is down).
    float gravity = -9.81f;
    // Whether ray casts and overlaps report trigger colliders.
    bool queriesHitTriggers = true;

    // Layers are Object::layer, 0..31; every pair collides until turned off.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const { return layers_.Collides(layerA, layerB); }

    // --- queries (between steps; they read the transforms) ---
    // A 3D ray (from the camera): each collider is tested where the ray
    // crosses the plane of its object's height; the nearest crossing wins.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) const;
    // Ground pick: the ray meets the plane y = planeHeight, and the colliders
    // under that point are candidates; the one whose centre is nearest the
    // ray's origin wins. hit.point is the plane point.
    bool RaycastGround(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit,
                       float planeHeight = 0) const;
    // Straight down from `from` by up to maxDistance: the highest collider
    // under (x, z) whose object's height lies in that span.
    bool RaycastDown(Vec3 from, float maxDistance, uint32_t layerMask, RaycastHit& hit) const;
    // Objects with a collider touching the circle on the ground plane, each
    // once, in order of their first collider's id.
    std::vector<Object*> OverlapCircle(Vec3 center, float radius, uint32_t layerMask) const;
    // Where the ray meets the plane y = planeHeight within maxDistance.
    static bool RayToPlane(Vec3 origin, Vec3 direction, float planeHeight, float maxDistance, Vec3& point,
                           float& distance);

    int BodyCount() const;
    int64_t StepCount() const { return stepCount_; }

private:
    friend class Rigidbody;
    friend class Collider;
    struct Impl;
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    static void WarnMissing(const Component& component);
    void ApplyBodyType(Rigidbody& body);
    Vec3 BodyVelocity(const Rigidbody& body) const;
    void SetBodyVelocity(Rigidbody& body, Vec3 v);
    float BodyAngularVelocity(const Rigidbody& body) const;
    void SetBodyAngularVelocity(Rigidbody& body, float radiansPerSecond);
    Vec3 BodyPosition(const Rigidbody& body) const;
    void ApplyPlanarForce(Rigidbody& body, Vec3 force, ForceMode mode);
    void ApplyTorque(Rigidbody& body, float torque, ForceMode mode);

    bool PassesQueryFilter(const Collider& collider, uint32_t layerMask) const;

    std::unique_ptr<Impl> impl_;
    Engine* engine_ = nullptr;
    LayerMatrix layers_;
    std::vector<Collider*> colliders_;  // registration order
    int64_t stepCount_ = 0;
};

}  // namespace eng
