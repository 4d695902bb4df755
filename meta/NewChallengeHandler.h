#pragma once
#include "foundation/CustomSingleton.h"
#include "main_mode/ChallengeType.h"

// The main scene's missions. Gameplay reports progress here; the mission
// list, its panel and its file come with the missions feature, so for now a
// report changes nothing.
class NewChallengeHandler : public CustomSingleton<NewChallengeHandler> {
public:
    void CheckLevelProgression(ChallengeType type, int progress);
    // Reports through the current instance, if the scene has one.
    static void Report(ChallengeType type, int progress) {
        if (NewChallengeHandler* handler = instance()) handler->CheckLevelProgression(type, progress);
    }
};
