/*
 * Forwards planar motion to the world while world_ is set, and keeps the height channel in the
 * component itself. AddForce feeds both: the world gets the whole force, while its y part changes
 * verticalVelocity or gathers in pendingVerticalAcceleration_ until IntegrateHeight consumes it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

// A component freed without OnDisable (never awoken) still leaves the world.
Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
    else PhysicsWorld::WarnMissing(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    const BodyType wanted = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (wanted == bodyType) return;
    bodyType = wanted;
    // Vertical motion gathered under the old type must not carry over into the new one.
    verticalVelocity = 0;
    pendingVerticalAcceleration_ = 0;
    if (world_) world_->ApplyBodyType(*this);
}

Vec3 Rigidbody::velocity() const { return world_ ? world_->BodyVelocity(*this) : pendingVelocity_; }

void Rigidbody::SetVelocity(Vec3 v) {
    // Clearing y also keeps pendingVelocity_ planar, so velocity() reads the same way without a
    // world.
    v.y = 0;
    if (world_) world_->SetBodyVelocity(*this, v);
    else pendingVelocity_ = v;
}

float Rigidbody::angularVelocity() const { return world_ ? world_->BodyAngularVelocity(*this) : 0.0f; }

void Rigidbody::SetAngularVelocity(float radiansPerSecond) {
    if (world_) world_->SetBodyAngularVelocity(*this, radiansPerSecond);
}

Vec3 Rigidbody::position() const {
    const Vec3 p = world_ ? world_->BodyPosition(*this) : object().transform.position();
    return {p.x, height, p.z};
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Unlike a velocity, a force given without a world is dropped, not stored.
    if (!world_ || isKinematic()) return;
    world_->ApplyPlanarForce(*this, force, mode);
    const float m = mass > 0 ? mass : 1.0f;
    // With mass 2 and force.y 10, Force adds 5 to the acceleration awaiting the next integration,
    // while Impulse adds 5 to the speed at once.
    switch (mode) {
        case ForceMode::Force: pendingVerticalAcceleration_ += force.y / m; break;
        case ForceMode::Acceleration: pendingVerticalAcceleration_ += force.y; break;
        case ForceMode::Impulse: verticalVelocity += force.y / m; break;
        case ForceMode::VelocityChange: verticalVelocity += force.y; break;
    }
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (!world_ || isKinematic()) return;
    world_->ApplyTorque(*this, torque, mode);
}

void Rigidbody::MovePosition(Vec3 target) {
    // A flag marks the request, since any position, the origin included, is a valid target; a
    // later call replaces the target.
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

void Rigidbody::IntegrateHeight(float dt, float gravity) {
    const float acceleration = (useGravity ? gravity : 0.0f) + pendingVerticalAcceleration_;
    // Cleared once used, so a force acts for one step unless applied again.
    pendingVerticalAcceleration_ = 0;
    // Speed is updated before height: from rest at height 5 with gravity -10 and dt 0.1, speed
    // becomes -1 and height 4.9.
    verticalVelocity += acceleration * dt;
    height += verticalVelocity * dt;
    if (!fallThroughFloor && height < floorHeight) {
        height = floorHeight;
        // Only downward speed is cancelled, so an upward impulse survives the floor clamp.
        if (verticalVelocity < 0) verticalVelocity = 0;
    }
}

}  // namespace eng
