/*
 * Turns mission and scrap build moments into analytics events and hands each one to the reporter
 * at once, keeping nothing between calls. Two helpers fix the leading fields, so the methods that
 * share a helper differ only in the action they pass. Coins earned and scrap spent go out as
 * separate flow events, because those carry an amount.
 */
#include "foundation/settings/CheckedSettings.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/SpinnerMergeEventManager.h"

// The reports of missions and of the scrap build.

namespace {

using Texts = AnalyticsTexts;
using Reporter = AnalyticsReporter;

AnalyticsEvent Mission(const std::string& detail, const std::string& action) {
    return AnalyticsEvent::Make("game_action", "mission_complete", detail, action);
}

// The spinner being built: one level above the spawn level, 1-based.
AnalyticsEvent ScrapUpgrade(const std::string& action) {
    // The level is read at report time. A stored spawn level of 0 is spinner 1 to the player, so
    // the one being built is spinner 2: hence + 2, one for counting from 1 and one for the next
    // level.
    return AnalyticsEvent::Make("game_action", "scrap_upgrade", Texts::MainLevelMinusOne(), action)
        .Dimension(1, Texts::Spinner(CheckedSettings::SpawnLevel() + 2));
}

}  // namespace

void SpinnerMergeEventManager::MissionClaimClicked(const std::string& d) { Reporter::Report(Mission(d, "claim")); }
void SpinnerMergeEventManager::MissionSkipClicked(const std::string& d) { Reporter::Report(Mission(d, "skip_click")); }
void SpinnerMergeEventManager::MissionSkipped(const std::string& d) { Reporter::Report(Mission(d, "skip")); }

void SpinnerMergeEventManager::MissionCoinEarned(const std::string& description, const std::string& claimType,
                                                 int coinsEarned) {
    // The claim type fills the action field, so coins from earned and skipped missions stay apart
    // under one description.
    Reporter::Report(AnalyticsEvent::Make("coin_inflow", "missions", description, claimType).Value(coinsEarned));
}

void SpinnerMergeEventManager::ScrapTapToBuild() { Reporter::Report(ScrapUpgrade("build")); }
void SpinnerMergeEventManager::ScrapBuildComplete() { Reporter::Report(ScrapUpgrade("complete")); }
void SpinnerMergeEventManager::ScrapUpgradeComplete() { Reporter::Report(ScrapUpgrade("upgrade")); }

void SpinnerMergeEventManager::ScrapSpent(int scrapAmount) {
    // Uses the same + 2 as ScrapUpgrade, so that spending and building name the same spinner;
    // change both together.
    Reporter::Report(AnalyticsEvent::Make("scraps_outflow", "level_end", Texts::MainLevelMinusOne(), "")
                         .Dimension(1, Texts::Spinner(CheckedSettings::SpawnLevel() + 2))
                         .Value(scrapAmount));
}
