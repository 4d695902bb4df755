/*
 * Composes an object's position, yaw and scale with those of its ancestors, and converts world
 * poses back to local fields. The readers all go through world(), which walks up to the root first
 * and recomputes a level only when its inputs changed. The setters write just the local fields;
 * the next read notices the difference, so nothing has to be marked dirty.
 */
#include "platform/core/Transform.h"

#include <bit>
#include <cstdint>

#include "platform/core/Object.h"

namespace eng {
namespace {

Vec3 RotateY(Vec3 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Bit for bit, so that -0 and +0 (and NaNs) count as different inputs.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

}  // namespace

const Transform::World& Transform::world() const {
    static uint64_t nextStamp = 0;
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    const World* p = parent ? &parent->transform.world() : nullptr;
    const uint64_t parentStamp = p ? p->stamp : 0;
    World& w = world_;
    if (w.stamp != 0 && w.parent == parent && w.parentStamp == parentStamp && SameBits(w.localPosition, localPosition) &&
        SameBits(w.localYaw, localEulerAngles.y) && SameBits(w.localScale, localScale))
        return w;
    if (!p) {
        w.position = localPosition;
        // Adding +0 turns a yaw of -0 into +0, as adding a parent's yaw of +0 would.
        w.yaw = localEulerAngles.y + 0.0f;
        w.scale = localScale;
    } else {
        const Vec3 s = p->scale;
        const Vec3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
        // Scale, then rotate, then move: under a parent at (10,0,0) with yaw 90 and scale 2, local
        // (0,0,1) becomes (0,0,2), then (2,0,0), then world (12,0,0).
        w.position = p->position + RotateY(scaled, p->yaw);
        w.yaw = localEulerAngles.y + p->yaw;
        w.scale = {localScale.x * s.x, localScale.y * s.y, localScale.z * s.z};
    }
    // The counter is shared by all transforms, so a new stamp differs from every earlier one and
    // children holding the old stamp recompute on their next read.
    w.stamp = ++nextStamp;
    w.parent = parent;
    w.parentStamp = parentStamp;
    w.localPosition = localPosition;
    w.localYaw = localEulerAngles.y;
    w.localScale = localScale;
    return w;
}

Vec3 Transform::position() const { return world().position; }

void Transform::SetPosition(Vec3 world) { SetWorldPose(world, nullptr); }

void Transform::SetWorldPose(Vec3 world, const float* worldYaw) {
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) {
        localPosition = world;
        if (worldYaw) localEulerAngles.y = *worldYaw - 0.0f;
        return;
    }
    // The parent's pose is read once for both parts.
    const World& p = parent->transform.world();
    const Vec3 local = RotateY(world - p.position, -p.yaw);
    const Vec3 s = p.scale;
    // Undoes the parent's scale last, the reverse of world(). An axis the parent scales to 0 gets
    // local 0, since no local value could move the object along it.
    localPosition = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
    if (worldYaw) localEulerAngles.y = *worldYaw - p.yaw;
}

float Transform::yaw() const { return world().yaw; }

void Transform::WorldPose(Vec3& position, float& yaw) const {
    const World& w = world();
    position = w.position;
    yaw = w.yaw;
}

Vec3 Transform::lossyScale() const { return world().scale; }

Vec3 Transform::forward() const { return RotateY({0, 0, 1}, yaw()); }
Vec3 Transform::right() const { return RotateY({1, 0, 0}, yaw()); }

void Transform::LookAtFlat(Vec3 target) {
    const Vec3 d = target - position();
    // A target straight above, below or at the object gives no direction, so the yaw stays as it
    // is.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) return;
    const float worldYaw = std::atan2(d.x, d.z) / kDeg2Rad;
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    localEulerAngles.y = worldYaw - (parent ? parent->transform.yaw() : 0.0f);
}

}  // namespace eng
