#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"

namespace eng {

namespace {
Engine* gCurrent = nullptr;
// Index the survivor root reports as its scene; never a real scene index.
constexpr int kPersistentIndex = -1;

// An object and everything below it, parents before their children.
std::vector<Object*> SubtreeOf(Object* root) {
    std::vector<Object*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->children()) subtree.push_back(child);
    return subtree;
}
}  // namespace

Engine::Engine() : persistent_(std::make_unique<Scene>(*this, kPersistentIndex, "DontDestroyOnLoad")) {
    gCurrent = this;
}

Engine::~Engine() {
    UnloadActive();
    for (const auto& o : persistent_->objects()) {
        if (o->destroyed()) continue;
        for (const auto& c : o->components()) DeliverDisable(*c);
    }
    for (const auto& o : persistent_->objects())
        for (const auto& c : o->components())
            if (c->awoken_) c->OnDestroy();
    routines.Clear();
    invokes.Clear();
    tweens.Clear();
    persistent_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    builders_[index] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int index) {
    if (!builders_.count(index)) {
        Log::Error("Scene index " + std::to_string(index) + " is not registered");
        return;
    }
    pendingLoad_ = index;
}

void Engine::LoadScene(const std::string& name) {
    for (const auto& [index, entry] : builders_) {
        if (entry.name == name) {
            LoadScene(index);
            return;
        }
    }
    Log::Error("Scene '" + name + "' is not registered");
}

void Engine::LoadSceneNow(int index) {
    pendingLoad_ = -1;
    auto it = builders_.find(index);
    if (it == builders_.end()) {
        Log::Error("Scene index " + std::to_string(index) + " is not registered");
        return;
    }
    UnloadActive();
    active_ = std::make_unique<Scene>(*this, index, it->second.name);
    ++sceneLoads_;
    BeginBuild();
    it->second.builder(*active_);
    EndBuild();
}

void Engine::ApplyPendingLoad() {
    if (pendingLoad_ < 0) return;
    const int index = pendingLoad_;
    LoadSceneNow(index);
}

void Engine::UnloadActive() {
    if (!active_) return;
    for (const auto& o : active_->objects()) {
        for (const auto& c : o->components()) {
            DeliverDisable(*c);
            routines.StopOwner(c.get());
            invokes.CancelOwner(c.get());
        }
        tweens.KillTarget(o.get());
    }
    for (const auto& o : active_->objects())
        for (const auto& c : o->components())
            if (c->awoken_) c->OnDestroy();
    std::erase_if(pendingDestroy_, [&](Object* o) { return o->scene() == active_.get(); });
    std::erase_if(pendingAwake_, [&](Component* c) { return c->object().scene() == active_.get(); });
    active_.reset();
    time.DropSceneHolds();
    commitHolds.DropSceneHolds();
}

void Engine::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    if (root->scene() == persistent_.get() || !active_) return;
    const std::vector<Object*> subtree = SubtreeOf(root);
    for (Object* o : subtree)
        if (auto owned = active_->Take(o)) persistent_->Adopt(std::move(owned));
}

void Engine::TouchObject(Object& object) {
    ++liveVersion_;
    if (object.scene_) object.scene_->NoteChanged(object);
}

void Engine::TouchSubtree(Object& root) {
    ++liveVersion_;
    for (Object* o : SubtreeOf(&root))
        if (o->scene_) o->scene_->NoteChanged(*o);
}

void Engine::TouchSkips(Object& object) {
    if (object.scene_) object.scene_->NoteSkipsChanged(object);
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroyed()) return;
    const std::vector<Object*> subtree = SubtreeOf(object);
    ++liveVersion_;
    for (Object* o : subtree) {
        o->destroyed_ = true;
        if (o->scene_) o->scene_->NoteChanged(*o);
    }
    pendingDestroy_.push_back(object);
    if (!inFrame_) DestroyPending();
}

void Engine::DestroyObjectNow(Object* object) {
    const std::vector<Object*> subtree = SubtreeOf(object);
    for (Object* o : subtree) {
        for (const auto& c : o->components()) {
            DeliverDisable(*c);
            routines.StopOwner(c.get());
            invokes.CancelOwner(c.get());
        }
        tweens.KillTarget(o);
    }
    for (Object* o : subtree)
        for (const auto& c : o->components())
            if (c->awoken_) c->OnDestroy();
    object->DetachFromParent();
}

void Engine::DestroyPending() {
    // OnDestroy may destroy more objects; loop until quiet.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        std::erase_if(pendingAwake_, [](Component* c) { return c->object().destroyed(); });
        for (Object* o : batch) DestroyObjectNow(o);
        // Scenes first: removing frees every destroyed object of a scene, so
        // the batch's pointers must not be read after the first removal.
        std::vector<Scene*> scenes;
        for (Object* o : batch)
            if (o->scene() && std::find(scenes.begin(), scenes.end(), o->scene()) == scenes.end())
                scenes.push_back(o->scene());
        for (Scene* scene : scenes) scene->RemoveDestroyed();
    }
}

Object& Engine::Instantiate(std::string name, const std::function<void(Object&)>& build, Object* parent) {
    Scene& scene = active_ ? *active_ : *persistent_;
    BeginBuild();
    Object& o = scene.CreateObject(std::move(name), parent);
    if (build) build(o);
    EndBuild();
    return o;
}

void Engine::EndBuild() {
    assert(buildDepth_ > 0);
    if (--buildDepth_ > 0) return;
    // Awake may add components (queued behind) or build more objects.
    ++buildDepth_;
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (!c->awoken_ && !c->object().destroyed() && c->object().activeInHierarchy()) Awaken(*c);
    }
    pendingAwake_.clear();
    --buildDepth_;
}

Object* Engine::Find(std::string_view name) const {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (const auto& o : s->objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->name == name) return o.get();
    }
    return nullptr;
}

void Engine::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    TouchObject(c.object());
    c.Awake();
    if (c.enabled_ && c.object().activeInHierarchy() && !c.object().destroyed()) DeliverEnable(c);
}

void Engine::DeliverEnable(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
}

void Engine::DeliverDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

// The components of one object that are live at the moment of each call,
// in order; false when the scene was replaced meanwhile (the pass ends).
template <class Fn>
bool Engine::VisitObject(Scene* s, Object* o, Fn& fn) {
    if (o->destroyed() || !o->activeInHierarchy()) return true;
    // While the live version holds, nothing was enabled, activated or
    // destroyed since the checks above: only the components' own flags count.
    const uint64_t version = liveVersion_;
    const size_t n = o->components().size();
    for (size_t k = 0; k < n && k < o->components().size(); ++k) {
        Component* c = o->components()[k].get();
        if (c->enabled_ && c->awoken_ && (liveVersion_ == version || (!o->destroyed() && o->activeInHierarchy())))
            fn(*c);
    }
    return s == persistent_.get() || s == active_.get();
}

// Visits the live components of both scenes in scene, object and component
// order. While nothing changes, only the pass's list of live components is
// walked (leaving out only calls known to do nothing); once a callback
// changes what is live, the rest of its object and of the scene is walked
// with every check, exactly as a walk over all objects would from there on.
template <class Fn>
void Engine::ForEachComponent(ScenePass pass, Fn fn) {
    for (Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        // Objects created during the pass join from the next pass on.
        const size_t count = s->objects().size();
        size_t next = 0;  // first object index not yet visited
        const uint64_t version = liveVersion_;
        const std::vector<LiveComponent>& live = s->LiveComponents(pass);
        for (size_t j = 0; j < live.size() && liveVersion_ == version; ++j) {
            const LiveComponent& e = live[j];
            Object* o = s->objects()[e.object].get();
            fn(*e.component);
            if (s != persistent_.get() && s != active_.get()) return;  // scene replaced mid-pass
            if (liveVersion_ == version) continue;
            for (size_t k = e.index + 1; k < e.count && k < o->components().size(); ++k) {
                Component* c = o->components()[k].get();
                if (c->enabled_ && c->awoken_ && !o->destroyed() && o->activeInHierarchy()) fn(*c);
            }
            if (s != persistent_.get() && s != active_.get()) return;
            next = e.object + 1;
        }
        if (liveVersion_ == version) continue;
        for (size_t i = next; i < count && i < s->objects().size(); ++i)
            if (!VisitObject(s, s->objects()[i].get(), fn)) return;
    }
}

// Only a change to what is live can bring a component that has not started
// into the passes, so an unchanged live version skips the walk.
void Engine::StartPending() {
    if (allStartedAt_ == liveVersion_) return;
    const uint64_t version = liveVersion_;
    ForEachComponent(ScenePass::Start, [](Component& c) {
        if (c.started_) return;
        c.started_ = true;
        c.Start();
    });
    if (liveVersion_ == version) allStartedAt_ = version;
}

void Engine::Frame(float unscaledDt) {
    inFrame_ = true;
    ++time.frameCount;
    time.Advance(unscaledDt);
    input.BeginFrame(pointerRouter_);

    fixedAccumulator_ += time.deltaTime;
    // A small tolerance keeps 1/60 s frames from losing a step to rounding.
    while (fixedAccumulator_ + 1e-6f >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ForEachComponent(ScenePass::FixedUpdate, [](Component& c) {
            if (!(c.skipped_ & Component::kSkipsFixedUpdate)) c.FixedUpdate();
        });
        if (physicsStep_) physicsStep_(Time::fixedDeltaTime);
    }

    StartPending();
    ForEachComponent(ScenePass::Update, [](Component& c) {
        if (!(c.skipped_ & Component::kSkipsUpdate)) c.Update();
    });
    routines.Tick(time);
    invokes.Tick(time);
    ForEachComponent(ScenePass::LateUpdate, [](Component& c) {
        if (!(c.skipped_ & Component::kSkipsLateUpdate)) c.LateUpdate();
    });
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    DestroyPending();
    ApplyPendingLoad();
    inFrame_ = false;
    for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i]->EndOfFrame();
}

void Engine::RemoveFrameHooks(FrameHooks* hooks) {
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hooks), hooks_.end());
}

}  // namespace eng
