#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

class XPShardGauntlet;

// The run's experience and player level. Experience is the stored
// `GauntletPlayerXP`; the level is read from it through the authored
// thresholds. `numOfLevelUps` counts the level-ups not yet shown.
class PlayerManagerGauntlet : public CustomSingleton<PlayerManagerGauntlet> {
public:
    static constexpr int kMaxXP = 2000000000;

    int currentPlayerLevel = 1;
    int numOfLevelUps = 0;

    void Awake() override;
    void OnDestroy() override;

    static int XP();
    static int GetPlayerLevel();
    // The least a won wave gives on `wave`; past the table its last entry.
    static int BaseXP(int wave);
    // Adds the shards' worth (at least the wave's minimum) to the stored
    // experience and records any level-up. Returns the gain.
    int GainAllXPs(const std::vector<XPShardGauntlet*>& shards, int wave);
    void AddXP(int gain);
    void LevelUp(int levelToSet, int currentLevel);
    // 1 (and one fewer pending level-up) while level-ups are pending, else
    // the experience over the current level's threshold.
    float GetLevelProgression();
    // The highest level whose level-up was answered, and marking it.
    static int ShownLevel();
    static void LevelUpAnswered(int level);
    // Every level reached so far counts as answered (the wave-won panel).
    static void LevelUpsAnswered() { LevelUpAnswered(GetPlayerLevel()); }
};
