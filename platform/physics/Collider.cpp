#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

// A component freed without OnDisable (never awoken) still leaves the world.
Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
    else PhysicsWorld::WarnMissing(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Unregister(*this);
}

}  // namespace eng
