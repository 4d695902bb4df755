/*
 * Builds JSON snapshots of the missions and the daily reward from what their managers currently
 * hold, and keeps no state of its own.
 */
#include "meta/MetaState.h"

#include "meta/DailyRewardsManager.h"
#include "meta/PersistableSO.h"

namespace {
// The enum's numeric value is the index, so the table's order must follow ChallengeType; a value
// outside 0 to 9 gives "?".
const char* KindName(ChallengeType t) {
    static const char* names[] = {"Kill", "Merge", "Complete", "Watch", "KillBoss",
                                  "Streak", "Earn", "UseMultiplier", "Spend", "PlayTime"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < 10 ? names[i] : "?";
}
}  // namespace

nlohmann::json MetaState::Missions() {
    nlohmann::json list = nlohmann::json::array();
    for (const ChallengeInfo& m : PersistableSO::Missions().Challenges)
        list.push_back({{"kind", KindName(m.Type)},
                        {"description", m.MissionDescription},
                        {"target", m.Quantity},
                        {"progress", m.ProgressQuantity},
                        {"state", m.active() ? "active" : m.waiting() ? "waiting" : "done"}});
    return list;
}

nlohmann::json MetaState::Daily() {
    DailyRewardsManager* manager = DailyRewardsManager::instance();
    // A result of 0 already counts as due. Without a manager the reward reads as not due.
    const bool due = manager && manager->CheckForAvaliableRewards() >= 0;
    return {{"day", DailyRewardsManager::GetConsucativeDaysPref()},
            {"due", due},
            {"lastClaim", manager ? manager->LastClaimText() : ""}};
}
