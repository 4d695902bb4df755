#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

using RoutineId = uint64_t;

// Awaitables a routine may co_await.
struct WaitForSeconds { float seconds; };          // scaled game time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct WaitFrames { int frames = 1; };             // resume after N frames
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };

// A timed routine: a coroutine resumed by the engine once per frame, after the
// updates, when its wait is over. Write routines as member functions taking
// arguments by value; a lambda routine must not capture by reference.
class Routine {
public:
    struct promise_type {
        // Wake condition set by the last co_await.
        double wakeScaled = -1;
        double wakeUnscaled = -1;
        int64_t wakeFrame = -1;
        std::function<bool()> until;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitFrames w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        void ClearWait() { wakeScaled = wakeUnscaled = -1; wakeFrame = -1; until = nullptr; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_{};
};

}  // namespace eng
