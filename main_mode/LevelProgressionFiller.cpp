#include "main_mode/LevelProgressionFiller.h"

#include "main_mode/CharacterBase.h"
#include "main_mode/LevelState.h"
#include "platform/core/Math.h"
#include "platform/ui/UiImage.h"
#include "platform/core/Engine.h"

float LevelProgressionFiller::GetTotalEnemyHealth() {
    LevelState* gm = LevelState::instance();
    if (!gm) return 0;
    float total = 0;
    for (const CharacterBase* enemy : gm->enemies) total += enemy->health;
    return total;
}

void LevelProgressionFiller::UpdateProgressionFiller() {
    if (baseTotalHealth <= 0) return;
    target = eng::Clamp01(1.0f - GetTotalEnemyHealth() / baseTotalHealth);
}

void LevelProgressionFiller::LateUpdate() {
    if (!fill) return;
    // The bar reads as the enemies' remaining health: full at the start,
    // draining towards empty as `target` (the share taken) grows.
    fill->fillAmount = eng::MoveTowards(fill->fillAmount, 1.0f - target, engine().time.deltaTime);
}
