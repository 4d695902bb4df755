#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

class Object;

// Position, yaw and scale relative to the parent object. Only rotation about
// the vertical axis composes through the hierarchy: the game stands every
// object on the ground plane, so pitch and roll are local (visual) only.
class Transform {
public:
    Vec3 localPosition;
    Vec3 localEulerAngles;  // degrees; y is the yaw
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // SetPosition and, unless worldYaw is null, the world yaw too (the local
    // yaw that gives it under the parent), bit for bit as the two apart.
    void SetWorldPose(Vec3 world, const float* worldYaw);
    float yaw() const;  // world yaw, degrees
    // position() and yaw() from one look at the hierarchy.
    void WorldPose(Vec3& position, float& yaw) const;
    Vec3 lossyScale() const;
    // Unit vector of the object's forward (+z) in world space.
    Vec3 forward() const;
    Vec3 right() const;
    // Turns the object so its forward points at `target` on the ground plane.
    void LookAtFlat(Vec3 target);

private:
    friend class Object;
    // The world pose as last computed and what it was computed from; it is
    // reused while the local fields, the parent and the parent's own world
    // pose (by its stamp) are unchanged, so results are bit for bit those
    // of recomputing.
    struct World {
        Vec3 position;
        float yaw = 0;
        Vec3 scale;
        uint64_t stamp = 0;  // unique per computation; 0: never computed
        const Object* parent = nullptr;
        uint64_t parentStamp = 0;
        Vec3 localPosition, localScale;
        float localYaw = 0;
    };
    const World& world() const;
    Object* owner_ = nullptr;
    mutable World world_;
};

}  // namespace eng
