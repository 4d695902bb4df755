/*
 * Empties the arena's slots for a new round and moves the whole arena in and out of view by its
 * root's local position, leaving its objects active.
 */
#include "arena/EnvironmentManager.h"

#include "arena/SpawnPoint.h"
#include "platform/core/Object.h"
#include "platform/render/Visual.h"

void EnvironmentManager::ResetEnvironment() {
    if (gridLines) gridLines->SetActive(true);
    SetEnemySlotsVisible(true);
    // Slots only forget their fighters here; the fighter objects themselves are not removed.
    for (auto* list : {&playerGridPositions, &enemyGridPositions, &bossGridPositions})
        for (SpawnPoint* slot : *list) slot->ResetSpawnPoint();
}

void EnvironmentManager::DisableEnvironment() {
    if (environmentParent) environmentParent->transform.localPosition = {kHiddenOffset, 0, 0};
}

void EnvironmentManager::EnableEnvironment() {
    if (environmentParent) environmentParent->transform.localPosition = {0, 0, 0};
}

void EnvironmentManager::SetEnemySlotsVisible(bool visible) {
    // Only the disc's drawing is switched, so the slot object stays active.
    for (SpawnPoint* slot : enemyGridPositions)
        if (auto* disc = slot->object().GetComponent<eng::Visual>()) disc->SetEnabled(visible);
}
