#pragma once
#include "main_mode/ChallengeType.h"
#include "platform/core/Signal.h"

// Gameplay's mission progress (kills, merges, wins...). The mode raises it;
// the missions feature above the mode listens, so the mode never calls it.
class ChallengeProgress {
public:
    static eng::Signal<ChallengeType, int>& OnReported();
    static void Report(ChallengeType type, int progress) { OnReported().Raise(type, progress); }
};
