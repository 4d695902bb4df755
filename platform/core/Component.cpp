#include "platform/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace eng {

Component::~Component() = default;

Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::name() const { return object_->name; }

namespace {

// The empty steps are a property of a component's class, so they are
// remembered per class: an effect spawned in the hundredth frame of a fight
// starts out of the lists its class never needed, instead of costing every
// list a rebuild the first time its empty step runs.
std::unordered_map<std::type_index, uint8_t>& SkipsByClass() {
    static std::unordered_map<std::type_index, uint8_t> skips;
    return skips;
}

}  // namespace

void Component::MarkSkipped(uint8_t step) {
    if (skipped_ & step) return;
    skipped_ |= step;
    SkipsByClass()[typeid(*this)] |= step;
    if (object_) engine().TouchSkips(*object_);
}

void Component::InheritClassSkips() {
    const auto& skips = SkipsByClass();
    const auto it = skips.find(typeid(*this));
    if (it != skips.end()) skipped_ |= it->second;
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) engine().TouchObject(*object_);
    if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
    if (enabled)
        engine().DeliverEnable(*this);
    else
        engine().DeliverDisable(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return engine().routines.Start(this, std::move(routine), engine().time);
}
void Component::StopRoutine(RoutineId id) { engine().routines.Stop(id); }
void Component::StopAllRoutines() { engine().routines.StopOwner(this); }

void Component::Invoke(const std::string& callName, float delaySeconds, std::function<void()> call, bool scaled) {
    engine().invokes.Add(this, callName, delaySeconds, std::move(call), scaled, engine().time);
}
void Component::CancelInvoke(const std::string& callName) { engine().invokes.Cancel(this, callName); }
void Component::CancelAllInvokes() { engine().invokes.CancelOwner(this); }
bool Component::IsInvoking(const std::string& callName) const { return engine().invokes.IsPending(this, callName); }

}  // namespace eng
