#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/AnalyticsCatalogue.h"
#include "content/JsonFields.h"
#include "platform/services/AnalyticsLogReader.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

// Scripted sessions of both modes, new install on, and every event they
// publish checked against content/analytics_events.json: no event the table
// lacks, no missing or extra part, dimensions and value as its row says,
// once-only events once an install. The rows no session reaches are printed.
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Rows no session below reaches yet, each for the reason docs/analytics.md
// gives. A row that leaves coverage fails the test; one that joins it is
// printed, to be struck from this list.
const std::set<std::string>& NotReachedYet() {
    static const std::set<std::string> rows = {
        // The upgrade lesson opened from the first run's statistics screen:
        // that screen reloads the scene instead (the lesson runs from the
        // run-start screen's power control).
        "GauntletFTUEAbilityOpen", "GauntletFTUEAbilityScreenExit",
        // Moments the game does not have: the aimed cast, and the older
        // gem-priced upgrade screen with its unlock and details controls.
        "GauntletAbilityClick", "GauntletGemOutflowUpgradeAbility", "GauntletViewAbility", "GauntletAbilityUnlock",
    };
    return rows;
}

void Autoplay(const fs::path& folder, const std::string& args) {
    const GameProcess r = GameProcess::Run("--headless --autoplay --seed 1 --data-dir " + folder.string() + " " + args, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

// A driver script on the binary. A tap on a control the session does not
// show fails that line only (the run goes on): the scripts press what a
// player might, and the catalogue check below judges what was published.
void Play(const fs::path& folder, const std::string& args, const std::string& script) {
    const GameProcess r = GameProcess::Run("--headless --seed 1 --data-dir " + folder.string() + " " + args, script);
    EXPECT_TRUE(r.exited) << r.err;
}

std::string Repeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += lines;
    return out;
}

// The gauntlet event from the main board (level 11, past the unlock level):
// a remote value fetched at the scene load, the gem shop, the teaser before
// the first occurrence (both answers), the intro once it opens (later, then
// let's go into the gauntlet and home again), and the resume pop-up of a run
// under way at a plain level, discarded and then resumed. It starts on
// level index 10 (a hard level: its announcement is passed first), whatever
// level the autoplay before it reached.
constexpr const char* kMainEvent = R"(clock set 2024-01-01T02:00:00Z
remote gauntlet_leadtime_tg1 0:05:00:00
set int GauntletTotalGems 500
set int LevelNoInfinity 10
load 1
wait 2
tap HardLevelSkipButton
wait 2
tap SpinnerShopButton
step 5
tap shopBuyButton0
step 5
tap SpinnerShopCloseButton
step 5
tap GauntletEnterButton
step 5
tap teaserNotifyButton
step 5
tap GauntletEnterButton
step 5
tap teaserOkayButton
clock advance 18000
wait 2
tap introLaterButton
step 5
tap GauntletEnterButton
step 5
tap introLetsGoButton
wait 2
tap homeButton
wait 2
set int LevelNoInfinity 8
set int GauntletLevelIndex 3
load 1
step 30
tap discardButton
step 5
set int GauntletShouldReset 0
load 1
step 30
tap resumeButton
wait 2
set int LevelNoInfinity 10
quit
)";

// The main mode on a phone: the app-open advert, the bonus offer (a level
// started after a loss offers one), the
// missions' skip and the rewarded purchase, each video failing and then
// succeeding; the settings and menu controls; the idle interstitial failing
// and then shown; a level end with the coin multiplier failing and paid.
constexpr const char* kMainAdverts = R"(clock set 2030-01-01T00:00:00Z
set text PlayerActivity_LastDailyRewardClaim 2030-01-01T00:00:00+00:00
set int ConsecutiveLose 1
load 1
wait 0.5
tap HardLevelSkipButton
wait 3
ad rewarded fail
tap bonusClaimButton
wait 3
ad rewarded success
tap bonusClaimButton
wait 3
tap SettingButton
step 5
tap soundSlider
tap soundSlider
tap hapticSlider
tap hapticSlider
tap SettingCloseButton
step 5
tap CollectionButton
step 5
tap CollectionCloseButton
step 5
tap MissionButton
step 10
ad rewarded fail
tap missionSlot1Skip
wait 3
ad rewarded success
tap missionSlot1Skip
wait 3
tap missionSlot0Claim
wait 2
tap ChallengeCloseButton
step 5
set float TotalCoinsFloat 0
load 1
wait 3
tap HardLevelSkipButton
wait 2
ad rewarded fail
tap SpawnRV
wait 3
ad rewarded success
tap SpawnRV
wait 3
ad interstitial fail
wait 62
ad interstitial success
wait 20
ad interstitial fail
tap fightButton
wait 30
tap okButton
wait 2
tap reviewLaterButton
ad rewarded fail
tap coinMultiplierButton
wait 3
ad rewarded success
tap coinMultiplierButton
wait 8
ad interstitial fail
pointer down 270 40
wait 61
pointer up 270 40
tap noThanksButton
wait 5
tap fightButton
wait 30
tap okButton
wait 2
tap reviewLaterButton
ad interstitial success
pointer down 270 40
wait 61
pointer up 270 40
tap noThanksButton
wait 5
quit
)";

// A level end once the interstitial interval has passed (the idle adverts
// on the way fail, which leaves it open), its interstitial failing.
constexpr const char* kMainLevelEndFail = R"(wait 3
tap DailyClaimButton
wait 1
tap DailyCloseButton
ad interstitial fail
wait 65
tap fightButton
wait 30
tap okButton
wait 2
tap reviewLaterButton
tap noThanksButton
wait 5
quit
)";

// The gauntlet's exit pop-up answered both ways (the run starts at the
// chapter the earlier runs reached: one of the three buttons shows), then a
// wave with the rewarded purchase failing and succeeding and the wave-won
// panel's video failing before the decline.
const std::string kGauntletWaves = std::string(R"(clock set 2024-01-01T00:00:00Z
wait 2
load 2
step 5
tap normalModeButton
tap hardModeButton
tap extremeModeButton
wait 1
tap exitButton
step 5
tap exitCancelButton
step 5
tap exitButton
step 5
tap exitConfirmButton
wait 1
set int GauntletLevelIndex 2
set float GauntletTotalCoinsFloat 0
load 2
step 5
ad rewarded fail
tap SpawnRV
wait 2
ad rewarded success
tap SpawnRV
wait 2
ad interstitial fail
ad rewarded fail
tap fightButton
)") + Repeat("wait 2\ntap powerUpCard0\ntap freeOfferNoThanksButton\ntap gauntletCoin2XButton\n", 15) + "tap gauntletNoThanksButton\nwait 3\nquit\n";

// A new run's start after earlier attempts, past the main game's first
// levels (interstitials allowed): the upgrade screen (the lesson's free
// level, the spawn level, a paid ability level, the free ability points
// video failing and then paid), the run-start choice re-rolled by a video
// failing and then watched, the free offer's video failing and then claimed,
// a power-up's info from the collection, the idle interstitial failing and
// then shown, and two won waves whose end-of-wave interstitial fails and
// then shows (the idle adverts while the panel waits fail, so the interval
// has passed at the decline).
// A wave fought and won, its level-up answered, then a minute on the
// wave-won panel.
constexpr const char* kWaveWonAndWaited = "tap fightButton\nwait 20\ntap powerUpCard0\nwait 2\ntap freeOfferNoThanksButton\nwait 60\n";

const std::string kGauntletUpgrades = std::string(R"(clock set 2024-01-01T00:00:00Z
wait 2
set int GauntletLevelIndex 1
load 2
step 5
tap powerButton
step 10
tap freeUpgradeButton1
wait 2
tap upgradeButton0
ad rewarded fail
tap freeAbilityPointsButton
wait 2
ad rewarded success
tap freeAbilityPointsButton
wait 2
tap upgradeButton1
tap AbilityCollectionCloseButton
step 10
tap normalModeButton
tap hardModeButton
tap extremeModeButton
wait 5
ad rewarded fail
tap reRollButton
wait 2
ad rewarded success
tap reRollButton
wait 5
tap powerUpCard0
wait 2
ad rewarded fail
tap freeOfferClaimButton
wait 2
ad rewarded success
tap freeOfferClaimButton
wait 3
tap PowerUpCollectionButton
step 5
tap powerUpCollectionCard0
step 5
tap powerUpInfoCloseButton
tap powerUpCollectionCloseButton
# past the main game's first levels, below the entry's unlock level
set int LevelNoInfinity 4
ad interstitial fail
wait 65
ad interstitial success
wait 65
ad interstitial fail
)") + kWaveWonAndWaited + "tap gauntletNoThanksButton\nwait 3\n" + Repeat("tap Spawn\n", 5) + kWaveWonAndWaited +
                                       "ad interstitial success\ntap gauntletNoThanksButton\nwait 3\nquit\n";

// A lost wave on a one-spinner board: the revive video fails, the pop-up is
// closed, and the run end's doubling video fails and then pays.
const std::string kGauntletRevive = std::string(R"(clock set 2024-01-01T00:00:00Z
wait 2
set int GauntletLevelIndex 3
load 2
step 5
ad rewarded fail
tap fightButton
)") + Repeat("wait 1\ntap reviveVideoButton\n", 15) +
                                     Repeat("wait 2\ntap reviveCloseButton\n", 20) + R"(ad rewarded fail
tap twoXButtonLose
wait 2
ad rewarded success
tap twoXButtonLose
wait 3
tap noThanksButtonLose
wait 2
tap tapToContinueButton
wait 2
tap homeButton
wait 2
quit
)";

// The same lost wave revived for gems.
const std::string kGauntletGemRevive = std::string(R"(clock set 2024-01-01T00:00:00Z
wait 2
set int GauntletTotalGems 500
set int GauntletLevelIndex 3
load 2
step 5
tap fightButton
)") + Repeat("wait 1\ntap reviveGemButton\n", 15) + "quit\n";

void WeakRunFile(const fs::path& folder) {
    std::ofstream(folder / "SpinnerSave.json")
        << R"({"spinners":[{"spinerType":1,"levelIndex":1,"health":1}],)"
        // An earlier attempt at every run: the run end offers its double, not
        // the first run's tap-to-continue.
        << R"("runSaveData":[{"numOfWins":0,"maxLevelReached":2,"numOfAttempts":1},)"
        << R"({"numOfWins":0,"maxLevelReached":2,"numOfAttempts":1},{"numOfWins":0,"maxLevelReached":2,"numOfAttempts":1}],)"
        << R"("version":"1.0.0"})";
    fs::remove(folder / "SpinnerSave.json.last-good");
}

// A run won once (or twice) before on every chapter, so the next win is the
// second (or third) of its chapter.
void WonRunsFile(const fs::path& folder, int wins) {
    const std::string run = R"({"numOfWins":)" + std::to_string(wins) + R"(,"maxLevelReached":1,"numOfAttempts":1})";
    std::ofstream(folder / "SpinnerSave.json") << R"({"spinners":[{"spinerType":1,"levelIndex":1,"health":1}],)"
                                               << R"("runSaveData":[)" << run << "," << run << "," << run << "],"
                                               << R"("version":"1.0.0"})";
    fs::remove(folder / "SpinnerSave.json.last-good");
}

// The shipped content with every chapter cut to its first wave, so that a
// scripted run is won in one short fight.
fs::path OneWaveRuns(const fs::path& dir) {
    const fs::path out = dir / "content";
    fs::copy(content::ContentFolder(), out, fs::copy_options::recursive);
    json gauntlet = json::parse(std::ifstream(out / "gauntlet.json"));
    for (json& run : gauntlet["runs"]) run["waves"] = json::array({run["waves"][0]});
    std::ofstream(out / "gauntlet.json") << gauntlet.dump();
    return out;
}

// A run start on the chapter's one button, the level-up choice, the one
// wave won and the run end's claim.
constexpr const char* kGauntletShortRunWin = R"(clock set 2024-01-01T00:00:00Z
wait 2
set int GauntletLevelIndex 1
set int CurrentRunIndex 0
load 2
step 5
tap normalModeButton
tap hardModeButton
tap extremeModeButton
wait 5
tap powerUpCard0
wait 2
tap fightButton
wait 25
tap noThanksButtonWin
wait 3
quit
)";

struct Coverage {
    std::map<std::string, int> reached;  // operation -> events
    std::vector<std::string> problems;
};

int Sent(const std::vector<json>& events, const AnalyticsCatalogue& catalogue, const std::string& operation) {
    int n = 0;
    for (const json& e : events)
        for (const AnalyticsCatalogue::Row* row : catalogue.Find(e).rows) n += row->operation == operation ? 1 : 0;
    return n;
}

// Every event of one install's folder against the catalogue.
void Check(const fs::path& folder, const AnalyticsCatalogue& catalogue, Coverage& coverage) {
    const eng::AnalyticsLog log = eng::AnalyticsLog::Read(folder);
    EXPECT_EQ(log.skippedLines, 0u) << folder;
    EXPECT_GT(log.events.size(), 50u) << folder;
    std::map<std::string, int> once;
    std::set<std::string> iterations;  // the event iterations the install unlocked
    std::set<std::string> iterationRows;
    for (const json& event : log.events) {
        const AnalyticsCatalogue::Match match = catalogue.Find(event);
        if (match.rows.empty()) coverage.problems.push_back(event.dump() + ": " + match.problem);
        for (const AnalyticsCatalogue::Row* row : match.rows) {
            ++coverage.reached[row->operation];
            if (row->once != AnalyticsCatalogue::Once::never) ++once[row->operation];
            if (row->once == AnalyticsCatalogue::Once::iteration) iterationRows.insert(row->operation);
            if (row->operation == "EventUnlocked") iterations.insert(event.value("action", ""));
        }
    }
    // A per-iteration step comes once in each event iteration (the hard reset
    // of a new one clears its flag); an install step once in all.
    for (const auto& [operation, count] : once) {
        const int allowed = iterationRows.count(operation) ? std::max<int>(1, static_cast<int>(iterations.size())) : 1;
        if (count > allowed)
            coverage.problems.push_back(operation + " is once-only but was sent " + std::to_string(count) + " times");
    }
    // A run's reward is claimed once (without doubling, or doubled), and
    // each claim pays each inflow once, also on the tutorial's path.
    // A run's reward is paid once, by whichever claim (decline, double, the
    // first run's tap-to-continue, or the next visit after a kill).
    const int runEnds = Sent(log.events, catalogue, "GauntletRunEnd");
    for (const char* inflow : {"GauntletGemInflowRunEnd", "GauntletAbilityPointInflowRunEnd"})
        if (Sent(log.events, catalogue, inflow) > runEnds)
            coverage.problems.push_back(std::string(inflow) + " sent more often than runs ended");
}

// Each row's reach, and the failures the list above does not explain.
void Report(const AnalyticsCatalogue& catalogue, const Coverage& coverage) {
    for (const std::string& p : coverage.problems) ADD_FAILURE() << p;
    std::string unreached, nowReached;
    int count = 0;
    for (const AnalyticsCatalogue::Row& row : catalogue.rows) {
        const bool reached = coverage.reached.count(row.operation) > 0;
        const bool listed = NotReachedYet().count(row.operation) > 0;
        if (!reached) {
            unreached += " " + row.operation;
            ++count;
            EXPECT_TRUE(listed) << row.operation << " was reached before and no session reaches it now";
        } else if (listed) {
            nowReached += " " + row.operation;
        }
    }
    for (const std::string& op : NotReachedYet()) EXPECT_TRUE(catalogue.FindOperation(op)) << op << " is not a row";
    std::printf("catalogue rows: %zu, reached: %zu, not reached (%d):%s\n", catalogue.rows.size(),
                catalogue.rows.size() - static_cast<size_t>(count), count, unreached.c_str());
    if (!nowReached.empty()) std::printf("reached now, strike from the not-reached list:%s\n", nowReached.c_str());
}

}  // namespace

TEST(AnalyticsCatalogueScenario, EveryPublishedEventIsACatalogueRowWithItsParts) {
    AnalyticsCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(AnalyticsCatalogue::Load(content::ContentFolder() / "analytics_events.json", catalogue, error)) << error;
    TempDir dir("catalogue");
    const fs::path main = dir / "main", gauntlet = dir / "gauntlet";
    // A new install on a phone (app-open adverts) through the first levels and
    // a boss level, then the adverts of every main placement.
    Autoplay(main, "--levels 12 --platform android");
    Play(main, "--platform android", kMainEvent);
    Play(main, "--platform android", kMainAdverts);
    Play(main, "--platform android", "ad appopen fail\nwait 5\nquit\n");
    Play(main, "--platform android", kMainLevelEndFail);
    Autoplay(gauntlet, "--mode gauntlet --runs 2");
    Play(gauntlet, "", kGauntletWaves);
    WeakRunFile(gauntlet);
    Play(gauntlet, "", kGauntletRevive);
    WeakRunFile(gauntlet);
    Play(gauntlet, "", kGauntletUpgrades);
    WeakRunFile(gauntlet);
    Play(gauntlet, "", kGauntletGemRevive);
    // The second and third win of a chapter, on runs of one wave.
    const std::string oneWave = "--content " + OneWaveRuns(dir.path()).string();
    WonRunsFile(gauntlet, 1);
    Play(gauntlet, oneWave, kGauntletShortRunWin);
    WonRunsFile(gauntlet, 2);
    Play(gauntlet, oneWave, kGauntletShortRunWin);

    Coverage coverage;
    Check(main, catalogue, coverage);
    Check(gauntlet, catalogue, coverage);
    Report(catalogue, coverage);
}

