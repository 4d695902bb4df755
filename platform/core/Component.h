#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Routine.h"

namespace eng {

class Object;
class Engine;
struct Contact;

// Behaviour attached to an object. The engine calls, in order of a life:
// OnCreated (immediately when added), Awake (when the object is first active,
// after the building code that added it has finished), OnEnable, Start
// (before the component's first Update), then per frame FixedUpdate (per
// physics step), Update, LateUpdate; contacts and triggers after each step;
// OnDisable and OnDestroy at the end.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    bool awoken() const { return awoken_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed routines owned by this component: stopped when its object is
    // deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls by name; `scaled` waits in game time (stands still at
    // time scale 0), otherwise in unscaled time.
    void Invoke(const std::string& callName, float delaySeconds, std::function<void()> call, bool scaled = true);
    void CancelInvoke(const std::string& callName);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& callName) const;

    virtual void OnCreated() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that the component's class has no such step,
    // and the engine stops calling it: an override must not call the base
    // class's version when that is this default.
    virtual void FixedUpdate() { MarkSkipped(kSkipsFixedUpdate); }
    virtual void Update() { MarkSkipped(kSkipsUpdate); }
    virtual void LateUpdate() { MarkSkipped(kSkipsLateUpdate); }
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnTriggerEnter(Object&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class Object;
    friend class Engine;
    friend class Scene;
    void MarkSkipped(uint8_t step);
    // Takes the empty steps already found for this component's class.
    void InheritClassSkips();
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    static constexpr uint8_t kSkipsFixedUpdate = 1, kSkipsUpdate = 2, kSkipsLateUpdate = 4;
    uint8_t skipped_ = 0;  // per-frame steps found to be the empty defaults
};

}  // namespace eng
