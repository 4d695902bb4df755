#pragma once
#include "foundation/settings/StoredSetting.h"

// The run-end reward (gems and ability points), paid exactly once: recorded
// in the run file when the run-end screen opens, before the run is marked
// for reset, and paid by the claim, or at the next scene start when a kill
// cut the screen short. The store keeps the id of the last reward paid, in
// the same commit as the gems, so a kill between the store's and the run
// file's writes never pays twice.
class RunRewardPayout {
public:
    static constexpr IntSetting GauntletRunRewardPaid{"GauntletRunRewardPaid", 0};
    static constexpr int kMaxId = 1000000;

    static void Record(int gems, int abilityPoints);
    // Pays `gems` and `abilityPoints` for the recorded reward; false (nothing
    // paid) when none is recorded or it was paid already.
    static bool Pay(int gems, int abilityPoints);
    // The recorded reward of an earlier, unfinished run-end screen, if any.
    static bool PayLeftover();
};
