#pragma once
#include "foundation/CustomSingleton.h"

namespace eng {
class UiImage;
}

// The fight's enemy-health bar: drains as the enemies lose health.
class LevelProgressionFiller : public CustomSingleton<LevelProgressionFiller> {
public:
    eng::UiImage* fill = nullptr;
    float baseTotalHealth = 0;  // enemy health when the fight started
    float target = 0;           // 0..1

    // Health of every boss and enemy spinner in the roster.
    static float GetTotalEnemyHealth();
    // Called on every hit a player spinner lands.
    void UpdateProgressionFiller();
    // Moves the shown fill towards the target by at most 1 per second.
    void LateUpdate() override;
};
