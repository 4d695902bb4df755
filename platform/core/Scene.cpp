#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace eng {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName, Object* parent) {
    engine_.TouchLive();
    objects_.push_back(std::make_unique<Object>(engine_, this, std::move(objectName)));
    Object& o = *objects_.back();
    if (parent) o.SetParent(parent);
    return o;
}

Object* Scene::Find(std::string_view objectName) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->name == objectName) return o.get();
    return nullptr;
}

std::unique_ptr<Object> Scene::Take(Object* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    engine_.TouchLive();
    std::unique_ptr<Object> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    engine_.TouchLive();
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

void Scene::RemoveDestroyed() {
    engine_.TouchLive();
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

const std::vector<LiveComponent>& Scene::LiveComponents(ScenePass pass) {
    PassList& list = passes_[static_cast<int>(pass)];
    if (list.liveVersion != engine_.liveVersion() || list.skipVersion != engine_.skipVersion()) RebuildPasses();
    return list.entries;
}

// One walk over the live objects refills every pass list that is out of
// date: a change to what is live costs one walk, not one per pass.
void Scene::RebuildPasses() {
    static constexpr uint8_t kMasks[4] = {0, Component::kSkipsFixedUpdate, Component::kSkipsUpdate,
                                          Component::kSkipsLateUpdate};
    PassList* stale[4];
    uint8_t masks[4];
    int n = 0;
    for (int p = 0; p < 4; ++p) {
        PassList& list = passes_[p];
        if (list.liveVersion == engine_.liveVersion() && list.skipVersion == engine_.skipVersion()) continue;
        list.entries.clear();
        list.liveVersion = engine_.liveVersion();
        list.skipVersion = engine_.skipVersion();
        stale[n] = &list;
        masks[n++] = kMasks[p];
    }
    // The start pass (index 0) needs only components that have not started;
    // ones that start later stay listed until the next rebuild and are passed over.
    const bool startStale = n > 0 && stale[0] == &passes_[0];
    for (size_t i : LiveObjects()) {
        const auto& components = objects_[i]->components();
        for (size_t k = 0; k < components.size(); ++k) {
            Component* c = components[k].get();
            if (!c->enabled_ || !c->awoken_) continue;
            const LiveComponent entry{c, static_cast<uint32_t>(i), static_cast<uint32_t>(k),
                                      static_cast<uint32_t>(components.size())};
            for (int s = 0; s < n; ++s) {
                if (s == 0 && startStale) {
                    if (!c->started_) stale[0]->entries.push_back(entry);
                } else if (!(c->skipped_ & masks[s])) {
                    stale[s]->entries.push_back(entry);
                }
            }
        }
    }
}

const std::vector<size_t>& Scene::LiveObjects() {
    if (liveVersion_ == engine_.liveVersion()) return live_;
    liveVersion_ = engine_.liveVersion();
    live_.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        const Object& o = *objects_[i];
        if (o.destroyed()) continue;
        // The components first: most objects without a live one (the parts
        // of inactive pools, never awoken) are passed over without a walk up
        // their hierarchy.
        const auto& components = o.components();
        const bool any = std::any_of(components.begin(), components.end(),
                                     [](const auto& c) { return c->enabled() && c->awoken(); });
        if (any && o.activeInHierarchy()) live_.push_back(i);
    }
    return live_;
}

}  // namespace eng
