#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

class CharacterBaseGauntlet;
class XPShardGauntlet;

// Drops a shard for every enemy that dies in the fight and, when the wave
// is won, gathers them all: their worth becomes experience, particles fly
// to the bar, and the bar's fill hands the wave back to the run flow.
class XPManagerGauntlet : public CustomSingleton<XPManagerGauntlet> {
public:
    static constexpr int kPiecesPerShard = 4;

    eng::Vec3 arenaCenter;
    std::vector<XPShardGauntlet*> spawnedXPs;

    // Worth of a shard from a spinner of `level` among `templateCount`:
    // 1 below the highest level, 2 at it.
    static int ShardAmount(int level, int templateCount);
    void DropXP(const CharacterBaseGauntlet& target);
    void GatherAllXPs();
    void DisableSpawnedXPs();
    void UpdateXPBar(int particles);
    // After a restart on a won wave: the level-ups not yet answered run on
    // the bar again (no particles this time). False when there are none.
    bool ResumeLevelUps();
};
