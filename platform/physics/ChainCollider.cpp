#include "platform/physics/ChainCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Twice the signed area in (x, z): positive when counter-clockwise from +x
// towards +z.
float SignedArea2(const std::vector<Vec2>& loop) {
    float sum = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

}  // namespace

ColliderShape ChainCollider::Describe() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Chain;
    s.loop.reserve(points.size());
    for (const Vec3& p : points) s.loop.push_back({p.x + offset.x, p.z + offset.z});
    // Box2D's chain faces the right-hand side of each segment: a clockwise
    // loop faces inwards and holds bodies in, a counter-clockwise one faces
    // outwards.
    const bool clockwise = SignedArea2(s.loop) < 0;
    if (clockwise != keepInside) std::reverse(s.loop.begin(), s.loop.end());
    return s;
}

bool ChainCollider::DescribesAs(const ColliderShape& built) const {
    if (confirmed_ == &built && keepInside == confirmedKeepInside_ && offset == confirmedOffset_ &&
        points == confirmedPoints_)
        return true;
    if (!(Describe() == built)) {
        confirmed_ = nullptr;  // `built` is about to be rebuilt from other fields
        return false;
    }
    confirmed_ = &built;
    confirmedPoints_ = points;
    confirmedOffset_ = offset;
    confirmedKeepInside_ = keepInside;
    return true;
}

std::vector<Vec3> ChainCollider::Circle(float radius, int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        out.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return out;
}

}  // namespace eng
