#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/OwnerHolds.h"

namespace eng {

// Frame clock. Scaled time follows the time scale; unscaled time always
// follows the frame. Seconds throughout.
struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real (or simulated) seconds of this frame
    // The scale set by whoever slows or speeds the game (slow motion). Pauses
    // do not write it: they take a hold, so two pauses can't undo each other.
    float timeScale = 1;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    int64_t frameCount = 0;
    // Physics runs on this fixed step of scaled time.
    static constexpr float fixedDeltaTime = 0.02f;

    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * effectiveScale();
        time += deltaTime;
        unscaledTime += unscaledDt;
    }

    // Counted pause: scaled time stands still while any owner holds it (the
    // rules of OwnerHolds; a scene torn down mid-pause can't freeze the next).
    void Hold(const void* owner, bool endsWithScene = true) { holds_.Hold(owner, endsWithScene); }
    void Release(const void* owner) { holds_.Release(owner); }
    bool Held(const void* owner) const { return holds_.Held(owner); }
    bool paused() const { return holds_.any(); }
    // What scaled time advances by: 0 while held, else timeScale.
    float effectiveScale() const { return holds_.any() ? 0.0f : timeScale; }
    // Called by the engine when the active scene unloads.
    void DropSceneHolds() { holds_.DropSceneHolds(); }

private:
    OwnerHolds holds_;
};

}  // namespace eng
