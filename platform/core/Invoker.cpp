/*
 * Keeps delayed calls in one list, each due at an absolute time. Cancelling only flags an entry;
 * Tick runs what is due, in the order added, then erases the flagged entries.
 */
#include "platform/core/Invoker.h"

#include <algorithm>

namespace eng {

void Invoker::Add(const Component* owner, std::string name, float delaySeconds, std::function<void()> call,
                  bool scaled, const Time& time) {
    const double now = scaled ? time.time : time.unscaledTime;
    // Added at 10 with delay 0.5, it runs in the first tick at 10.5 or later.
    calls_.push_back({owner, std::move(name), now + delaySeconds, scaled, std::move(call)});
}

void Invoker::Cancel(const Component* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == owner && c.name == name) c.cancelled = true;
}

void Invoker::CancelOwner(const Component* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool Invoker::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

void Invoker::Tick(const Time& time) {
    // Calls added while running wait for the next tick; index loop because
    // a call may add more.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled) continue;
        const double now = calls_[i].scaled ? time.time : time.unscaledTime;
        if (now < calls_[i].due) continue;
        // Flagged before running, so IsPending is already false inside the call unless it adds
        // itself again.
        calls_[i].cancelled = true;
        // Moved out because the call may add entries and reallocate calls_ while it runs.
        auto call = std::move(calls_[i].call);
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace eng
