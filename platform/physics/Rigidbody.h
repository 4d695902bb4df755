#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {

class PhysicsWorld;
struct BodyEntry;

// A moving body on the ground plane. Box2D moves it in (x, z); its height is
// a ballistic channel of our own (`height`, `verticalVelocity`, gravity on
// `useGravity`) integrated once per step for dynamic bodies and mirrored in
// the transform's y. Dynamic bodies are moved by the world and write their
// pose to the transform after each step; kinematic ones follow the transform
// (or MovePosition) and push dynamic ones aside. The public fields may be
// changed at any time and take effect before the next step.
class Rigidbody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;               // > 0
    float linearDamping = 0;      // 1/s
    float angularDamping = 0.05f; // 1/s
    bool freezeRotation = false;  // the world leaves the transform's yaw alone

    // Height channel, world units and seconds.
    float height = 0;
    float verticalVelocity = 0;
    bool useGravity = true;
    float floorHeight = 0;        // height does not sink below this ...
    bool fallThroughFloor = false;  // ... unless set (flying out of the arena)

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    // Switches at once; a body turned dynamic starts at rest.
    void SetKinematic(bool kinematic);

    // Planar velocity (y is 0 on read and ignored on write), units/s.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    // About the vertical axis in radians/s, positive in the sense yaw grows.
    float angularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    // Body position: (x, height, z).
    Vec3 position() const;

    // x and z act on the body; y acts on the height channel (dynamic only).
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // About the vertical axis, positive in the sense yaw grows.
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Kinematic: moves to `target` during the next step, pushing dynamic
    // bodies on the way. Dynamic: teleports before the next step.
    void MovePosition(Vec3 target);

    bool registered() const { return world_ != nullptr; }

    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    // Advances the height channel by dt with the world's gravity.
    void IntegrateHeight(float dt, float gravity);

    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
    Vec3 pendingVelocity_;        // set before the body existed
    float pendingVerticalAcceleration_ = 0;
    bool hasMoveTarget_ = false;
    Vec3 moveTarget_;
};

}  // namespace eng
