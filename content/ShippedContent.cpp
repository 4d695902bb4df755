/*
 * Makes the shipped catalogues load and boils their failures down to one result for the game's
 * start. Catalogues report through ReportFailure into a list shared by the whole process, and
 * Check reads that list rather than any return value. Nothing empties the list, so after one
 * failure each later Check returns false as well.
 */
#include "content/ShippedContent.h"

#include "content/AbilityCatalog.h"
#include "content/AdvertCatalog.h"
#include "content/AnalyticsCatalogue.h"
#include "content/BoardLayout.h"
#include "content/BonusSpinnerCatalog.h"
#include "content/BossCatalog.h"
#include "content/DailyRewardCatalog.h"
#include "content/GauntletCatalog.h"
#include "content/LevelCatalog.h"
#include "content/MissionCatalog.h"
#include "content/NameLists.h"
#include "content/RankCatalog.h"
#include "content/ScrapBuildCatalog.h"
#include "content/SkillCatalog.h"
#include "content/NotificationCatalog.h"
#include "content/PowerUpCatalog.h"
#include "content/XPCatalog.h"
#include "content/SoundCatalog.h"
#include "content/SpinnerCatalog.h"
#include "content/TuningCatalog.h"

namespace {
// A function-local static is built on first call, so a catalogue can report at any time, even
// during static initialisation.
std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}
}  // namespace

// Nothing here compares this list with the calls in Check; a new content file has to be added to
// both.
const std::vector<std::string>& ShippedContent::Files() {
    static const std::vector<std::string> files = {"adverts.json", "analytics_events.json", "board.json", "bonus_spinners.json", "bosses.json",
                                                   "dailyrewards.json", "gauntlet.json", "levels.json", "missions.json",
                                                   "names.txt", "nameswithflags.json", "notifications.json", "rank.json",
                                                   "scrapbuilds.json", "skills.json", "sounds.json", "spinners.json",
                                                   "tuning.json", "powerups.json", "abilities.json", "gauntlet_xp.json"};
    return files;
}

// The returned references are dropped on purpose: the calls matter for the load that happens on
// first use.
bool ShippedContent::Check(std::string& error) {
    AdvertCatalog::Shipped();
    AnalyticsCatalogue::Shipped();
    BoardLayout::Shipped();
    BonusSpinnerCatalog::Shipped();
    BossCatalog::Shipped();
    DailyRewardCatalog::Shipped();
    GauntletCatalog::Shipped();
    LevelCatalog::Shipped();
    MissionCatalog::Shipped();
    NameLists::ShippedNames();
    NameLists::ShippedNamesWithFlags();
    RankCatalog::Shipped();
    ScrapBuildCatalog::Shipped();
    SkillCatalog::Shipped();
    NotificationCatalog::Shipped();
    SoundCatalog::Shipped();
    SpinnerCatalog::Shipped();
    TuningCatalog::Shipped();
    PowerUpCatalog::Shipped();
    AbilityCatalog::Shipped();
    XPCatalog::Shipped();
    if (Failures().empty()) return true;
    // First in order of reporting. A catalogue used before Check ran has already reported, so its
    // failure can precede those from the calls above.
    error = Failures().front();
    return false;
}

void ShippedContent::ReportFailure(const std::string& error) { Failures().push_back(error); }
