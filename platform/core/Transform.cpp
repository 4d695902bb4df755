#include "platform/core/Transform.h"

#include "platform/core/Object.h"

namespace eng {
namespace {

Vec3 RotateY(Vec3 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

Vec3 Transform::position() const {
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) return localPosition;
    const Transform& p = parent->transform;
    const Vec3 s = p.lossyScale();
    const Vec3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
    return p.position() + RotateY(scaled, p.yaw());
}

void Transform::SetPosition(Vec3 world) {
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) {
        localPosition = world;
        return;
    }
    const Transform& p = parent->transform;
    const Vec3 local = RotateY(world - p.position(), -p.yaw());
    const Vec3 s = p.lossyScale();
    localPosition = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

float Transform::yaw() const {
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    return localEulerAngles.y + (parent ? parent->transform.yaw() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    if (!parent) return localScale;
    const Vec3 p = parent->transform.lossyScale();
    return {localScale.x * p.x, localScale.y * p.y, localScale.z * p.z};
}

Vec3 Transform::forward() const { return RotateY({0, 0, 1}, yaw()); }
Vec3 Transform::right() const { return RotateY({1, 0, 0}, yaw()); }

void Transform::LookAtFlat(Vec3 target) {
    const Vec3 d = target - position();
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) return;
    const float worldYaw = std::atan2(d.x, d.z) / kDeg2Rad;
    const Object* parent = owner_ ? owner_->parent() : nullptr;
    localEulerAngles.y = worldYaw - (parent ? parent->transform.yaw() : 0.0f);
}

}  // namespace eng
