#pragma once
#include "foundation/CustomSingleton.h"
#include "main_mode/ChallengeType.h"

// The main scene's missions. Gameplay reports progress through
// ChallengeProgress; the mission list, its panel and its file come with the
// missions feature, so for now a report changes nothing.
class NewChallengeHandler : public CustomSingleton<NewChallengeHandler> {
public:
    void CheckLevelProgression(ChallengeType type, int progress);
    void Awake() override;
    void OnDestroy() override;

private:
    int reportHandle_ = 0;
};
