#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Invoker.h"
#include "platform/core/OwnerHolds.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TweenManager.h"

namespace eng {

class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // After the pending scene load, at the end of every frame.
    virtual void EndOfFrame() {}
};

// Owns the scenes and drives the frame. One engine runs at a time; game code
// reaches it through Engine::Current().
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- scenes ---
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    // Requests a load; it happens at the end of the current frame (or of the
    // next frame when asked between frames). The newest request wins.
    void LoadScene(int index);
    void LoadScene(const std::string& name);
    // Loads at once; for start-up and tests, never from inside a frame.
    void LoadSceneNow(int index);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    int activeSceneIndex() const { return active_ ? active_->index() : -1; }
    bool HasPendingLoad() const { return pendingLoad_ >= 0; }
    int SceneCount() const { return static_cast<int>(builders_.size()); }
    // Scenes loaded since start (a reload of the same scene counts), so a
    // survivor can tell that a new scene began.
    int64_t sceneLoadCount() const { return sceneLoads_; }

    // Moves a root object (and its children) to the root that survives loads.
    void DontDestroyOnLoad(Object& object);
    // Marks an object and its children destroyed; they are removed at the end
    // of the frame after OnDisable/OnDestroy.
    void Destroy(Object* object);
    // Creates an object in the active scene (or the persistent one when no
    // scene is loaded); Awake of components added by `build` runs after it.
    Object& Instantiate(std::string name, const std::function<void(Object&)>& build, Object* parent = nullptr);

    // Components added inside a build scope are awoken when the outermost
    // scope closes, so building code can fill their fields first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (active_)
            if (auto* t = active_->FindComponent<T>(includeInactive)) return t;
        return persistent_->FindComponent<T>(includeInactive);
    }
    // Active object with this name in the loaded scenes.
    Object* Find(std::string_view name) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : {persistent_.get(), active_.get()}) {
            if (!s) continue;
            for (const auto& o : s->objects())
                if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
                    if (auto* t = o->GetComponent<T>()) out.push_back(t);
        }
        return out;
    }

    // --- frame ---
    // One frame of `unscaledDt` seconds: input, fixed physics steps, updates,
    // routines and delayed calls, late updates, tweens, destruction, pending
    // scene load, end-of-frame hooks. Rendering is the caller's, after this.
    void Frame(float unscaledDt);

    Time time;
    Input input;
    // Counted hold on the end-of-frame commit (the owner of the frame hooks
    // reads it): while held, a frame in which the player did nothing
    // (Input::playerActed) keeps its changes in memory for the next commit.
    // A fight holds it from its start to its end, as its hits are not player
    // actions. Holds that end with their scene drop when it unloads.
    OwnerHolds commitHolds;
    // Effects only; never affects game state. The game's own draws have one
    // generator of the game's, seeded once by the application.
    Random cosmetic;
    RoutineRunner routines;
    Invoker invokes;
    TweenManager tweens;

    void SetPointerRouter(PointerRouter* router) { pointerRouter_ = router; }
    // Called once per fixed step after the FixedUpdate callbacks.
    void SetPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
    void AddFrameHooks(FrameHooks* hooks) { hooks_.push_back(hooks); }
    void RemoveFrameHooks(FrameHooks* hooks);

    // Internal, for Object: lifecycle delivery.
    void Awaken(Component& c);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    bool InBuild() const { return buildDepth_ > 0; }
    // Any change to which components the per-frame passes visit (activation,
    // enabling, awakening, destruction, parenting, objects or components
    // added, moved or removed) bumps the live version. A change confined to
    // known objects (TouchObject, TouchSubtree) lets their scene patch its
    // lists for those objects alone; any other (TouchLive: objects moved
    // between scenes or removed, which renumbers them) makes every scene
    // rebuild its lists.
    void TouchLive() { structuralVersion_ = ++liveVersion_; }
    void TouchObject(Object& object);
    void TouchSubtree(Object& root);
    uint64_t liveVersion() const { return liveVersion_; }
    uint64_t structuralVersion() const { return structuralVersion_; }
    // A component of `object` was found to have an empty per-frame step.
    void TouchSkips(Object& object);
    void QueueAwake(Component* c) { pendingAwake_.push_back(c); }

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    template <class Fn>
    void ForEachComponent(ScenePass pass, Fn fn);
    template <class Fn>
    bool VisitObject(Scene* s, Object* o, Fn& fn);
    void StartPending();
    void DestroyPending();
    void UnloadActive();
    void DestroyObjectNow(Object* object);
    void ApplyPendingLoad();

    std::map<int, SceneEntry> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    int pendingLoad_ = -1;
    int64_t sceneLoads_ = 0;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Object*> pendingDestroy_;
    PointerRouter* pointerRouter_ = nullptr;
    std::function<void(float)> physicsStep_;
    std::vector<FrameHooks*> hooks_;
    uint64_t liveVersion_ = 1;
    uint64_t structuralVersion_ = 1;
    uint64_t allStartedAt_ = 0;  // live version after which a start pass found nothing to start
    float fixedAccumulator_ = 0;
    bool inFrame_ = false;
};

}  // namespace eng
