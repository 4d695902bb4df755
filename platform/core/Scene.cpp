/*
 * Owns a scene's objects and keeps ordered lists of the live ones and of the components each pass
 * has to call. Changes are only noted as they happen; the next LiveObjects or LiveComponents call
 * runs Refresh, which patches the noted objects, or rebuilds everything when objects have moved or
 * too many changed. Both the notes and the lists refer to objects by position, so each method that
 * changes objects_ also brings sceneIndex_ back in line with it.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Engine.h"

namespace eng {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName, Object* parent) {
    objects_.push_back(std::make_unique<Object>(engine_, this, std::move(objectName)));
    Object& o = *objects_.back();
    // Set before the engine is told of the object, because NoteChanged records an object by this
    // index.
    o.sceneIndex_ = static_cast<uint32_t>(objects_.size() - 1);
    engine_.TouchObject(o);
    if (parent) o.SetParent(parent);
    return o;
}

Object* Scene::Find(std::string_view objectName) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->name == objectName) return o.get();
    return nullptr;
}

// Hands ownership to the caller, or returns null if the object is not in this scene. Later objects
// move down one: taking index 2 of 5 turns 3 and 4 into 2 and 3.
std::unique_ptr<Object> Scene::Take(Object* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    engine_.TouchLive();
    std::unique_ptr<Object> owned = std::move(*it);
    const size_t from = static_cast<size_t>(it - objects_.begin());
    objects_.erase(it);
    Renumber(from);
    return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    engine_.TouchLive();
    // Take leaves this pointer on the old scene, so it is redirected here.
    object->scene_ = this;
    objects_.push_back(std::move(object));
    Renumber(objects_.size() - 1);
}

void Scene::RemoveDestroyed() {
    engine_.TouchLive();
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
    // Removed objects may have left gaps anywhere, so numbering starts again from the front.
    Renumber(0);
}

void Scene::Renumber(size_t from) {
    for (size_t i = from; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = static_cast<uint32_t>(i);
}

// Records up to kMaxPatches (64) indices; a 65th note stores nothing and only sets the flag that
// makes Refresh rebuild.
void Scene::NoteChanged(const Object& object) {
    if (changed_.size() >= kMaxPatches)
        tooManyChanges_ = true;
    else
        changed_.push_back(object.sceneIndex_);
}

void Scene::NoteSkipsChanged(const Object& object) {
    NoteChanged(object);
    // Makes Refresh run even when the live version has not moved, since a newly found empty step
    // changes the pass lists too.
    skipsChanged_ = true;
}

const std::vector<size_t>& Scene::LiveObjects() {
    Refresh();
    return live_;
}

const std::vector<LiveComponent>& Scene::LiveComponents(ScenePass pass) {
    Refresh();
    return passes_[static_cast<int>(pass)];
}

void Scene::Refresh() {
    if (listsVersion_ == engine_.liveVersion() && !skipsChanged_) return;
    // Objects renumbered or moved since: the recorded indices mean nothing.
    if (engine_.structuralVersion() > listsVersion_ || tooManyChanges_) {
        Rebuild();
    } else {
        // An object noted twice is patched twice with the same result, so repeats do no harm.
        for (uint32_t i : changed_) Patch(i);
        // What a rebuild leaves out of the start pass: the ones started since.
        std::erase_if(passes_[0], [](const LiveComponent& e) { return e.component->started_; });
        CheckAgainstRebuild();
    }
    changed_.clear();
    tooManyChanges_ = skipsChanged_ = false;
    listsVersion_ = engine_.liveVersion();
}

bool Scene::IsLive(const Object& o) const {
    if (o.destroyed()) return false;
    // The components first: most objects without a live one (the parts of
    // inactive pools, never awoken) are passed over without a walk up their
    // hierarchy.
    const auto& components = o.components();
    const bool any = std::any_of(components.begin(), components.end(),
                                 [](const auto& c) { return c->enabled() && c->awoken(); });
    return any && o.activeInHierarchy();
}

bool Scene::Listed(const Component& c, int pass) {
    // The order must match ScenePass. The start pass has no skip bit and goes by started_ instead.
    static constexpr uint8_t kMasks[4] = {0, Component::kSkipsFixedUpdate, Component::kSkipsUpdate,
                                          Component::kSkipsLateUpdate};
    if (!c.enabled_ || !c.awoken_) return false;
    return pass == 0 ? !c.started_ : !(c.skipped_ & kMasks[pass]);
}

// One walk over every object refills the live objects and every pass list.
void Scene::Rebuild() {
    live_.clear();
    for (auto& list : passes_) list.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!IsLive(*objects_[i])) continue;
        live_.push_back(i);
        const auto& components = objects_[i]->components();
        for (size_t k = 0; k < components.size(); ++k) {
            const LiveComponent entry{components[k].get(), static_cast<uint32_t>(i), static_cast<uint32_t>(k),
                                      static_cast<uint32_t>(components.size())};
            for (int p = 0; p < 4; ++p)
                if (Listed(*entry.component, p)) passes_[p].push_back(entry);
        }
    }
}

// Replaces one object's entries in every list by what a rebuild would give
// it; the lists stay in object order, so the passes' order is unchanged.
void Scene::Patch(uint32_t objectIndex) {
    if (objectIndex >= objects_.size()) return;
    const Object& o = *objects_[objectIndex];
    const bool live = IsLive(o);
    // live_ is ascending, so this finds the entry or the place where it belongs: with 1, 4, 7 and
    // index 5 it points at 7, and 5 is inserted before it.
    const auto at = std::lower_bound(live_.begin(), live_.end(), size_t{objectIndex});
    const bool listed = at != live_.end() && *at == objectIndex;
    if (live && !listed) live_.insert(at, objectIndex);
    if (!live && listed) live_.erase(at);
    const auto& components = o.components();
    for (int p = 0; p < 4; ++p) {
        std::vector<LiveComponent>& list = passes_[p];
        auto first = std::lower_bound(list.begin(), list.end(), objectIndex,
                                      [](const LiveComponent& e, uint32_t i) { return e.object < i; });
        // An object's entries sit together, so this finds the end of its run. With entries for
        // objects 1, 4, 4, 7, patching 4 erases the middle two and leaves first at the 7.
        auto last = std::find_if(first, list.end(), [&](const LiveComponent& e) { return e.object != objectIndex; });
        first = list.erase(first, last);
        if (!live) continue;
        // An insert can move the list's storage, so first is taken from its result; stepping past
        // the new entry keeps components in index order.
        for (size_t k = 0; k < components.size(); ++k)
            if (Listed(*components[k], p))
                first = std::next(list.insert(first, {components[k].get(), objectIndex, static_cast<uint32_t>(k),
                                                      static_cast<uint32_t>(components.size())}));
    }
}

// Debug builds prove every patch against a full rebuild.
void Scene::CheckAgainstRebuild() {
#ifndef NDEBUG
    // Copied first because Rebuild overwrites the lists being checked.
    const std::vector<size_t> patchedLive = live_;
    std::vector<LiveComponent> patched[4];
    for (int p = 0; p < 4; ++p) patched[p] = passes_[p];
    Rebuild();
    assert(patchedLive == live_);
    auto same = [](const LiveComponent& a, const LiveComponent& b) {
        return a.component == b.component && a.object == b.object && a.index == b.index && a.count == b.count;
    };
    for (int p = 0; p < 4; ++p)
        assert(std::equal(patched[p].begin(), patched[p].end(), passes_[p].begin(), passes_[p].end(), same));
    // Carry on with the patched lists, so the passes run as in a release build.
    for (int p = 0; p < 4; ++p) passes_[p] = std::move(patched[p]);
#endif
}

}  // namespace eng
