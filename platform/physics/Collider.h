#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace eng {

class PhysicsWorld;
struct BodyEntry;

// A shape on the ground plane. It joins the Rigidbody on the same object, or
// a static body of its own when the object has none. Sizes are world units
// and ignore the transform's scale. Fields may change at any time; the
// physics world picks the changes up before its next step (a changed shape is
// rebuilt, which ends and restarts its contacts).
class Collider : public Component {
public:
    Vec3 offset;            // from the object's origin, in its own frame (x, z)
    bool isTrigger = false; // reports OnTriggerEnter instead of pushing
    float friction = 0.2f;
    float restitution = 0;  // bounciness, 0..1

    // The outline as the physics world should build it now.
    virtual ColliderShape Describe() const = 0;
    // Whether Describe() would give `built` now; checked before every step,
    // so shapes that cost an allocation to describe answer it without one.
    virtual bool DescribesAs(const ColliderShape& built) const { return Describe() == built; }

    // Registered with a physics world (enabled on an active object).
    bool registered() const { return world_ != nullptr; }
    // Stable per world; gives contacts and queries their order.
    uint64_t id() const { return id_; }

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
    uint64_t id_ = 0;
    ColliderShape built_;   // what the fixture was made from
    bool builtTrigger_ = false;
};

}  // namespace eng
