#include "platform/core/RoutineRunner.h"

#include <algorithm>

namespace eng {
namespace {
// The promise's wait is filled by the awaitables; the clock it compares
// against is handed over here, because the promise cannot see the engine.
thread_local const Time* tCurrentTime = nullptr;
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    ClearWait();
    wakeScaled = (tCurrentTime ? tCurrentTime->time : 0) + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    ClearWait();
    wakeUnscaled = (tCurrentTime ? tCurrentTime->unscaledTime : 0) + w.seconds;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
    ClearWait();
    wakeFrame = (tCurrentTime ? tCurrentTime->frameCount : 0) + std::max(1, w.frames);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(WaitFrames{1}); }
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    ClearWait();
    until = std::move(w.condition);
    return {};
}

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine, const Time& time) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    const RoutineId id = nextId_++;
    entries_.push_back({id, owner, h});
    // Run synchronously up to the first wait, as callers expect.
    Resume(entries_.back(), time);
    return id;
}

void RoutineRunner::Resume(Entry& e, const Time& time) {
    const Time* saved = tCurrentTime;
    tCurrentTime = &time;
    Routine::Handle h = e.handle;
    h.promise().ClearWait();
    h.resume();
    tCurrentTime = saved;
    // `e` may be stale now if the routine started another; find it again.
    for (auto& entry : entries_) {
        if (entry.handle == h && h.done()) {
            entry.dead = true;
        }
    }
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.dead = true;
}

void RoutineRunner::StopOwner(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
}

bool RoutineRunner::Ready(const Routine::promise_type& p, const Time& time) const {
    if (p.wakeScaled >= 0) return time.time >= p.wakeScaled;
    if (p.wakeUnscaled >= 0) return time.unscaledTime >= p.wakeUnscaled;
    if (p.wakeFrame >= 0) return time.frameCount >= p.wakeFrame;
    if (p.until) return p.until();
    return true;
}

void RoutineRunner::Tick(const Time& time) {
    // Routines started during this tick wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].dead || entries_[i].handle.done()) continue;
        if (!Ready(entries_[i].handle.promise(), time)) continue;
        Entry copy = entries_[i];
        Resume(copy, time);
    }
    // Destroy finished and stopped routines only here, never while resumed.
    for (auto& e : entries_)
        if (e.dead && e.handle) { e.handle.destroy(); e.handle = {}; }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace eng
