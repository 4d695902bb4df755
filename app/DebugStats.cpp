/*
 * Keeps running means of frame costs: physics time gathers during a frame, and FrameDone splits it
 * from the logic time.
 */
#include "app/DebugStats.h"

namespace {
// Each new frame weighs this much in the means (about the last 20 frames).
constexpr double kWeight = 0.05;

double Ms(DebugStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// Zero means no sample yet, so the first one is taken whole. Later, a mean of 10 and a sample of
// 20 give 10.5.
void Blend(double& mean, double sample) { mean = mean == 0 ? sample : mean + (sample - mean) * kWeight; }
}  // namespace

void DebugStats::FrameDone(Clock::duration logic, Clock::time_point end, size_t storeCommits, int levelIndex) {
    Blend(physicsMs_, Ms(physicsInFrame_));
    Blend(logicMs_, Ms(logic - physicsInFrame_));
    physicsInFrame_ = {};
    // The first frame has no predecessor to measure from.
    if (lastFrameEnd_ != Clock::time_point{}) {
        const double seconds = std::chrono::duration<double>(end - lastFrameEnd_).count();
        if (seconds > 0) Blend(fps_, 1.0 / seconds);
    }
    lastFrameEnd_ = end;
    commits_ = storeCommits;
    if (levelIndex != levelIndex_) {
        levelIndex_ = levelIndex;
        commitsAtLevelStart_ = storeCommits;
    }
}

void DebugStats::Drawn(Clock::duration d) { Blend(drawingMs_, Ms(d)); }
