/*
 * Keeps coroutine handles in a list: Start runs a routine up to its first wait and Tick resumes
 * those whose wait is over. Stopping only marks entries, which the end of Tick destroys.
 */
#pragma once
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace eng {

class Component;

// Owns running routines and resumes each when its wait is over.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId Start(Component* owner, Routine routine, const Time& time);
    void Stop(RoutineId id);
    void StopOwner(const Component* owner);
    void Tick(const Time& time);
    size_t Count() const { return entries_.size(); }
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };
    bool Ready(const Routine::promise_type& p, const Time& time) const;
    void Resume(Entry& e, const Time& time);

    std::vector<Entry> entries_;
    // Starts at 1 because Start returns 0 for an empty routine.
    RoutineId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace eng
