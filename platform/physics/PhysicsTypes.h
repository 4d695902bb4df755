#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

class Object;
class Collider;

enum class BodyType { Dynamic, Kinematic };

// How AddForce/AddTorque read their argument: a force (mass-dependent,
// over the next step), an acceleration (mass-independent, over the next
// step), an impulse (mass-dependent, at once) or a velocity change
// (mass-independent, at once).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

struct RaycastHit {
    Object* object = nullptr;
    Collider* collider = nullptr;
    Vec3 point;                // world space
    Vec3 normal{0, 1, 0};
    float distance = 0;        // along the ray, world units
};

}  // namespace eng
