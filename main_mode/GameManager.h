#pragma once
#include "foundation/CustomSingleton.h"

// The main scene's controller: one per load of the main scene (one level).
class GameManager : public CustomSingleton<GameManager> {
public:
    static constexpr int kTargetFrameRate = 60;
    void Awake() override;
};
