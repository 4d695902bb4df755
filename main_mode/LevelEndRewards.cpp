/*
 * Plays the appear effect of each reward piece that is set.
 */
#include "main_mode/LevelEndRewards.h"

#include "main_mode/RewardPiece.h"

void LevelEndRewards::Awake() {
    for (RewardPiece* piece : {coins, gems, scraps})
        if (piece) piece->PlayAppear();
}
