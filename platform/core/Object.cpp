/*
 * Tracks whether an object is active and passes changes on to its components and children.
 * SetActive and SetParent follow one sequence: read the old state, make the change, touch the
 * subtree so that cached answers expire, then let RefreshActivation compare old with new and
 * deliver the callbacks. Attach takes ownership of a component and, if the object is active,
 * awakens it at once or queues it during a build.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace eng {

Object::Object(Engine& engine, Scene* scene, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), scene_(scene) {
    transform.owner_ = this;
}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    const uint64_t version = engine_->liveVersion();
    if (hierarchyVersion_ == version) return hierarchyActive_;
    // The parent's answer is cached for the same version: a rebuild of the
    // live lists costs one step per object, not one per ancestor.
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy());
    hierarchyActive_ = active;
    hierarchyVersion_ = version;
    return active;
}

void Object::SetActive(bool active) {
    if (active_ == active || destroyed_) return;
    const bool wasActive = activeInHierarchy();
    active_ = active;
    engine_->TouchSubtree(*this);
    RefreshActivation(wasActive);
}

void Object::RefreshActivation(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    if (wasActive == nowActive) return;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            // A component attached while the object was inactive has not been awoken, so its first
            // activation has to awaken it, not just enable it.
            if (!c.awoken_) {
                if (engine_->InBuild())
                    engine_->QueueAwake(&c);
                else
                    engine_->Awaken(c);
            } else if (c.enabled_) {
                engine_->DeliverEnable(c);
            }
        } else {
            engine_->DeliverDisable(c);
            // StopOwner only marks routines dead and Tick destroys them later, so a running
            // routine may deactivate its own object.
            engine_->routines.StopOwner(&c);
        }
    }
    // A child whose own flag is on had the same state as this object, so wasActive holds for it
    // too; one whose flag is off is inactive before and after.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->RefreshActivation(wasActive);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.InheritClassSkips();
    engine_->TouchObject(*this);
    components_.push_back(std::move(component));
    c.OnCreated();
    if (!activeInHierarchy() || destroyed_) return;
    if (engine_->InBuild())
        engine_->QueueAwake(&c);
    else
        engine_->Awaken(c);
}

void Object::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    engine_->TouchSubtree(*this);
}

void Object::SetParent(Object* parent) {
    if (parent == parent_ || parent == this) return;
    const bool wasActive = activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    engine_->TouchSubtree(*this);
    if (parent_) parent_->children_.push_back(this);
    RefreshActivation(wasActive);
}

// Checks all direct children before going deeper, so a near match wins over a deeper one in an
// earlier branch.
Object* Object::FindChild(std::string_view childName, bool recursive) const {
    for (Object* child : children_)
        if (!child->destroyed_ && child->name == childName) return child;
    if (!recursive) return nullptr;
    for (Object* child : children_)
        if (Object* found = child->FindChild(childName, true)) return found;
    return nullptr;
}

}  // namespace eng
