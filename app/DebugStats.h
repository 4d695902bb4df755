#pragma once
#include <chrono>
#include <cstddef>

// What the debug panel measures of the running game: frames per second of
// wall time and the frame's cost split into physics steps, the rest of the
// logic and the drawing (smoothed means, milliseconds), and the store
// commits since the level index last changed.
class DebugStats {
public:
    using Clock = std::chrono::steady_clock;
    void AddPhysics(Clock::duration d) { physicsInFrame_ += d; }
    // A whole frame of logic (physics included) that ended at `end`.
    void FrameDone(Clock::duration logic, Clock::time_point end, size_t storeCommits, int levelIndex);
    void Drawn(Clock::duration d);

    double fps() const { return fps_; }
    double physicsMs() const { return physicsMs_; }
    double logicMs() const { return logicMs_; }
    double drawingMs() const { return drawingMs_; }
    size_t commitsThisLevel() const { return commits_ - commitsAtLevelStart_; }

private:
    Clock::duration physicsInFrame_{};
    Clock::time_point lastFrameEnd_{};
    double fps_ = 0, physicsMs_ = 0, logicMs_ = 0, drawingMs_ = 0;
    size_t commits_ = 0, commitsAtLevelStart_ = 0;
    int levelIndex_ = -1;
};
