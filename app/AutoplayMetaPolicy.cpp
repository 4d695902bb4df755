/*
 * Picks the next driver command for the screens around the fights, one command a call, from what
 * the view shows at that moment. The caller is expected to perform it and ask again with a fresh
 * view. Two flags span the calls: one limits building to a single hold per visit, the other limits
 * opening the missions to once until StartLevel.
 */
#include "app/AutoplayMetaPolicy.h"

namespace {
std::string Tap(const std::string& name) { return "tap " + name; }
}  // namespace

bool AutoplayMetaPolicy::Covers(const AutoplayView& view) {
    return view.Shows("ScrapUpgradeView") || view.Shows("DailyRewardPanel") || view.Shows("ChallengePanel") ||
           view.Shows("RankPanel");
}

std::optional<std::string> AutoplayMetaPolicy::Next(const AutoplayView& view, bool missionClaimable) {
    if (view.Shows("ScrapUpgradeView")) {
        // Tested before the hold, so a finished build is continued from even if the upgrade button
        // takes presses too.
        if (view.CanPress("tapToContinueButton")) return Tap("tapToContinueButton");
        if (view.CanPress("scrapUpgradeButton") && !heldThisVisit_) {
            heldThisVisit_ = true;
            // Gives "hold scrapUpgradeButton 4". The flag is set when the command is handed out,
            // so a second call in the same visit cannot spend again.
            return "hold scrapUpgradeButton " + std::to_string(static_cast<int>(kHoldSeconds));
        }
        return std::nullopt;  // the unlock or the fly-in is playing
    }
    // Any call made while the upgrade view is not showing ends the visit, so the next visit may
    // hold again.
    heldThisVisit_ = false;
    if (view.Shows("DailyRewardPanel")) {
        // Claiming comes before either way out, so the panel is not left with a reward that can
        // still be claimed.
        if (view.CanPress("DailyClaimButton")) return Tap("DailyClaimButton");
        if (view.CanPress("DailyCloseButton")) return Tap("DailyCloseButton");
        if (view.CanPress("DailyReturnButton")) return Tap("DailyReturnButton");
        return std::nullopt;
    }
    if (view.Shows("ChallengePanel")) {
        for (int i = 0; i < kMissionSlots; ++i) {
            const std::string claim = "missionSlot" + std::to_string(i) + "Claim";
            // One claim a call, lowest slot first, from 0 to 9. The close button is reached only
            // when no slot takes a claim.
            if (view.CanPress(claim)) return Tap(claim);
        }
        if (view.CanPress("ChallengeCloseButton")) return Tap("ChallengeCloseButton");
        return std::nullopt;
    }
    if (view.Shows("RankPanel") && view.CanPress("RankCloseButton")) return Tap("RankCloseButton");
    if (missionClaimable && !missionsOpened_ && view.CanPress("MissionButton")) {
        // Without this flag, a mission still reported as claimable after the panel closes would
        // reopen it again and again.
        missionsOpened_ = true;
        return Tap("MissionButton");
    }
    return std::nullopt;
}
