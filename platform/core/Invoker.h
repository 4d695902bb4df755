/*
 * Holds callbacks until their time on the scaled or unscaled clock, which callers pass in as Time
 * to both Add and Tick.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"

namespace eng {

class Component;

// Delayed calls by name, cancellable by owner and name.
class Invoker {
public:
    void Add(const Component* owner, std::string name, float delaySeconds, std::function<void()> call, bool scaled,
             const Time& time);
    void Cancel(const Component* owner, const std::string& name);
    void CancelOwner(const Component* owner);
    bool IsPending(const Component* owner, const std::string& name) const;
    void Tick(const Time& time);
    void Clear() { calls_.clear(); }

private:
    struct Call {
        // Only compared by address, never dereferenced here.
        const Component* owner;
        std::string name;
        // Absolute seconds on the clock that `scaled` selects.
        double due;
        bool scaled;
        std::function<void()> call;
        // Also set by Tick just before it runs the call.
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace eng
