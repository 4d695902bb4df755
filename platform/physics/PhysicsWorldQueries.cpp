/*
 * Answers ray and circle queries by scanning the registered colliders one by one, without asking
 * the simulation. Every query drops colliders through PassesQueryFilter, then tests the built
 * shape on the (x, z) plane, while height is compared separately as a plain number. Shapes
 * therefore act as flat outlines at their object's height. The ray queries write hit through Fill
 * only for an accepted candidate, so a miss leaves the caller's hit untouched.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

// Queries read colliders through their objects' transforms, which the world
// keeps equal to the bodies between steps. Candidates are visited in
// registration order and only a strictly better one replaces the best, so
// ties go to the older collider.

namespace eng {
namespace {

PlanarPose PoseOf(const Collider& c) {
    const Transform& t = c.object().transform;
    const Vec3 p = t.position();
    return {{p.x, p.z}, PlanarPose::AngleFromYaw(t.yaw())};
}

float HeightOf(const Collider& c) { return c.object().transform.position().y; }

void Fill(RaycastHit& hit, Collider* c, Vec3 point, Vec3 normal, float distance) {
    hit.object = &c->object();
    hit.collider = c;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
}

}  // namespace

bool PhysicsWorld::PassesQueryFilter(const Collider& collider, uint32_t layerMask) const {
    const int layer = collider.object().layer;
    // The layer is validated first because shifting a 32-bit mask by a negative count, or by 32 or
    // more, is undefined. With mask 8, layer 3 passes: 8 >> 3 & 1 is 1.
    if (!LayerMatrix::Valid(layer) || (layerMask >> layer & 1u) == 0) return false;
    return queriesHitTriggers || !collider.builtTrigger_;
}

bool PhysicsWorld::RayToPlane(Vec3 origin, Vec3 direction, float planeHeight, float maxDistance, Vec3& point,
                              float& distance) {
    // Unit length makes t a distance in world units, comparable with maxDistance. From y = 10 with
    // direction (0, -2, 0), the plane at 0 gives t = (0 - 10) / -1 = 10.
    const Vec3 dir = direction.Normalized();
    // A ray almost parallel to the plane counts as a miss, even when it lies in it; this also
    // avoids dividing by a value near zero.
    if (std::fabs(dir.y) < 1e-6f) return false;
    const float t = (planeHeight - origin.y) / dir.y;
    if (t < 0 || t > maxDistance) return false;
    point = origin + dir * t;
    // Removes the rounding error that origin + dir * t may leave in y.
    point.y = planeHeight;
    distance = t;
    return true;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit) const {
    bool found = false;
    for (Collider* c : colliders_) {
        if (!PassesQueryFilter(*c, layerMask)) continue;
        Vec3 point;
        float distance = 0;
        if (!RayToPlane(origin, direction, HeightOf(*c), maxDistance, point, distance)) continue;
        // hit.distance is read only once found is set, since before that it holds whatever the
        // caller passed in.
        if (found && distance >= hit.distance) continue;
        if (!c->built_.ContainsPoint(PoseOf(*c), {point.x, point.z})) continue;
        Fill(hit, c, point, {0, direction.y < 0 ? 1.0f : -1.0f, 0}, distance);
        found = true;
    }
    return found;
}

bool PhysicsWorld::RaycastGround(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                 RaycastHit& hit, float planeHeight) const {
    Vec3 point;
    float distance = 0;
    if (!RayToPlane(origin, direction, planeHeight, maxDistance, point, distance)) return false;
    bool found = false;
    float bestToOrigin = 0;
    for (Collider* c : colliders_) {
        if (!PassesQueryFilter(*c, layerMask)) continue;
        const PlanarPose pose = PoseOf(*c);
        if (!c->built_.ContainsPoint(pose, {point.x, point.z})) continue;
        const Vec2 center = c->built_.WorldCenter(pose);
        // All candidates share the same plane point and distance, so the centre, taken at the
        // object's own height, decides. From (0, 10, 0), centres above (0, 0) at heights 0 and 4
        // are 10 and 6 away, and the higher one wins.
        const float toOrigin = Vec3::Distance(origin, {center.x, HeightOf(*c), center.y});
        if (found && toOrigin >= bestToOrigin) continue;
        Fill(hit, c, point, {0, 1, 0}, distance);
        bestToOrigin = toOrigin;
        found = true;
    }
    return found;
}

bool PhysicsWorld::RaycastDown(Vec3 from, float maxDistance, uint32_t layerMask, RaycastHit& hit) const {
    bool found = false;
    for (Collider* c : colliders_) {
        if (!PassesQueryFilter(*c, layerMask)) continue;
        const float h = HeightOf(*c);
        const float distance = from.y - h;
        // From y = 10 with maxDistance 8, heights 2 to 10 qualify; height 5 (distance 5) beats
        // height 3 (distance 7).
        if (distance < 0 || distance > maxDistance || (found && distance >= hit.distance)) continue;
        if (!c->built_.ContainsPoint(PoseOf(*c), {from.x, from.z})) continue;
        Fill(hit, c, {from.x, h, from.z}, {0, 1, 0}, distance);
        found = true;
    }
    return found;
}

std::vector<Object*> PhysicsWorld::OverlapCircle(Vec3 center, float radius, uint32_t layerMask) const {
    std::vector<Object*> out;
    for (Collider* c : colliders_) {
        if (!PassesQueryFilter(*c, layerMask)) continue;
        Object* o = &c->object();
        // An object already listed through one collider is skipped before its other shapes are
        // tested.
        if (std::find(out.begin(), out.end(), o) != out.end()) continue;
        if (c->built_.OverlapsCircle(PoseOf(*c), {center.x, center.z}, radius)) out.push_back(o);
    }
    return out;
}

}  // namespace eng
