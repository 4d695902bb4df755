/*
 * Pays a run-end reward once by comparing two numbers: the reward's id in the run file and the
 * last paid id in the settings store. Record writes the amounts under the next id, Pay grants a
 * reward when the recorded id is the higher one, and PayLeftover settles a record still standing
 * at a later start. Record must come first, since Pay finds nothing due at id 0.
 */
#include "gauntlet/RunRewardPayout.h"

#include "foundation/settings/StoredRange.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Log.h"
#include "services/EventManagerGauntlet.h"

namespace {
int LastPaid() { return StoredRange::Read(RunRewardPayout::GauntletRunRewardPaid, 0, RunRewardPayout::kMaxId); }
}  // namespace

void RunRewardPayout::Record(int gems, int abilityPoints) {
    // Any earlier reward was paid before a new run could end, so the next
    // id is free; past the top the ids start over.
    const int id = LastPaid() >= kMaxId ? 1 : LastPaid() + 1;
    // After id 1000000 the next is 1, which would count as paid against the old mark, so the mark
    // goes back to 0.
    if (id == 1) GauntletRunRewardPaid.Set(0);
    SaveManagerGauntlet::Get().SaveUnclaimedRunReward(gems, abilityPoints, id);
}

bool RunRewardPayout::Pay(int gems, int abilityPoints) {
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    const int id = save.save.unclaimedRunRewardId;
    const bool due = id > LastPaid();
    if (due) {
        BalanceManagerGauntlet::GainGems(gems);
        BalanceManagerGauntlet::GainAbilityPoints(abilityPoints);
        GauntletRunRewardPaid.Set(id);
    }
    // Cleared last: a kill after the mark is set leaves an id no higher than the mark, which
    // PayLeftover removes without paying.
    if (id != 0) save.SaveUnclaimedRunReward(0, 0, 0);
    return due;
}

bool RunRewardPayout::PayLeftover() {
    const SaveData& file = SaveManagerGauntlet::Get().save;
    if (file.unclaimedRunRewardId == 0) return false;
    const int gems = file.unclaimedRunGems, points = file.unclaimedRunAbilityPoints;
    if (file.unclaimedRunRewardId <= LastPaid()) return Pay(0, 0);  // paid before the cut; the mark goes
    eng::Log::Info("Gauntlet: paying the run reward left unclaimed, " + std::to_string(gems) + " gems, " +
                   std::to_string(points) + " ability points");
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletGemInflowRunEnd(gems);
        events->GauntletAbilityPointInflowRunEnd(points);
    }
    return Pay(gems, points);
}
