#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace eng {

// The engine's per-frame passes over components.
enum class ScenePass { Start, FixedUpdate, Update, LateUpdate };

// One component a pass visits, with where it sits: the index of its object
// in the scene, its own index there and its object's component count, all
// as the list was built.
struct LiveComponent {
    Component* component;
    uint32_t object;
    uint32_t index;
    uint32_t count;
};

// One loaded scene: the objects created by its builder and at run time.
class Scene {
public:
    Scene(Engine& engine, int index, std::string name) : engine_(engine), index_(index), name_(std::move(name)) {}
    ~Scene();

    int index() const { return index_; }
    const std::string& name() const { return name_; }

    Object& CreateObject(std::string objectName, Object* parent = nullptr);
    // First object with this name, active or not, in creation order.
    Object* Find(std::string_view objectName) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    // Indices into objects(), in order, of the objects active in the
    // hierarchy with at least one awoken, enabled component: all that the
    // engine's per-frame passes have to visit. Valid until the engine's live
    // version moves on.
    const std::vector<size_t>& LiveObjects();
    // A change confined to `object` (one of this scene's): the lists are
    // patched for it at their next use instead of rebuilt.
    void NoteChanged(const Object& object);
    // A component of `object` was found to have an empty per-frame step.
    void NoteSkipsChanged(const Object& object);
    // The awoken, enabled components of those objects, in order, that the
    // pass has to call (steps known to be empty left out; for the start pass,
    // those not started when the list was built). Valid until the engine's
    // live version moves on.
    const std::vector<LiveComponent>& LiveComponents(ScenePass pass);

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

private:
    friend class Engine;
    std::unique_ptr<Object> Take(Object* object);
    void Adopt(std::unique_ptr<Object> object);
    void RemoveDestroyed();
    void Renumber(size_t from);
    // Brings live_ and every pass list up to the engine's live version.
    void Refresh();
    void Rebuild();
    void Patch(uint32_t objectIndex);
    bool IsLive(const Object& o) const;
    // Whether the pass visits `c`; the start pass only ones not started.
    static bool Listed(const Component& c, int pass);
    void CheckAgainstRebuild();

    Engine& engine_;
    int index_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<size_t> live_;
    std::vector<LiveComponent> passes_[4];
    uint64_t listsVersion_ = 0;  // the engine's live version the lists were made at
    // Objects changed since then, by index (repeats allowed); past
    // kMaxPatches a rebuild is cheaper.
    static constexpr size_t kMaxPatches = 64;
    std::vector<uint32_t> changed_;
    bool tooManyChanges_ = false;
    bool skipsChanged_ = false;
};

}  // namespace eng
