#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentAs.h"
#include "platform/core/Transform.h"

namespace eng {

class Scene;
class Engine;

// A scene object: name, active flag, tag, layer, transform and components.
// Objects are owned by their scene; children are destroyed with the parent.
class Object {
public:
    Object(Engine& engine, Scene* scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the local transform (not the world one), like a fresh attach.
    void SetParent(Object* parent);
    Object* FindChild(std::string_view childName, bool recursive = true) const;

    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Object* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (Object* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation(bool wasActive);
    void DetachFromParent();

    Engine* engine_;
    Scene* scene_;
    uint32_t sceneIndex_ = 0;  // where it sits in its scene's objects
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    // activeInHierarchy as computed at the engine's live version
    // hierarchyVersion_: every activation or parenting change bumps it.
    mutable bool hierarchyActive_ = true;
    mutable uint64_t hierarchyVersion_ = 0;
};

}  // namespace eng
