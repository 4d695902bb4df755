/*
 * Runs a table of reporting calls against the analytics catalogue loaded from the content
 * directory. For each entry the main test clears held-back funnels, drains old events, makes the
 * call and looks up everything published: each event must match some row, and at least one must
 * match the row named by the entry's key. Both managers and the settings store live through the
 * whole loop, so once-only steps sent by one entry stay sent for the later ones. A second test
 * covers the gauntlet's once-only step and the removal of its resettable flags.
 */
#include <functional>
#include <map>

#include "ServicesFixture.h"
#include "content/AnalyticsCatalogue.h"
#include "foundation/settings/GameSettings.h"

// Every reporting operation, called as its callers do, publishes exactly the
// catalogue row of its name: the same check as the sessions' test, for the
// operations no session reaches too.
namespace {

using Main = SpinnerMergeEventManager;
using Gauntlet = EventManagerGauntlet;

// Holds one manager of each kind and the catalogue. The test framework builds a new fixture for
// each test, so the pointers and rows are set up again every time, while inside one test all calls
// share the same two managers.
class ReporterCatalogueTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        main = &Spawn<Main>("main");
        gauntlet = &Spawn<Gauntlet>("gauntlet");
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so a missing or malformed
        // catalogue is reported once, with the loader's own error text, instead of as a mismatch
        // for each operation.
        ASSERT_TRUE(AnalyticsCatalogue::Load(std::filesystem::path(SPINNERS_CONTENT_DIR) / "analytics_events.json",
                                             catalogue, error))
            << error;
    }
    Main* main = nullptr;
    Gauntlet* gauntlet = nullptr;
    AnalyticsCatalogue catalogue;
};

using Call = std::function<void(Main&, Gauntlet&)>;

// Maps a catalogue operation name to a call that should publish it. The key must be spelled
// exactly as the row's operation, because the test compares the two as strings. An operation is
// checked only if it has an entry here, and a repeated key would silently leave just one of its
// entries in the map.
const std::map<std::string, Call>& Calls() {
    // Static so that the lambdas below can use it without capturing it, and so that it outlives
    // this function, since the stored calls run after it has returned. The three bonus spinner
    // click, show and claim entries share it.
    static const Main::BonusOffer offer{3, 15, 2, "lose", 0.97f};
    // The map sorts its keys, so entries run in byte order of their names and not in the order
    // written. BattleEnded runs before BattleStarted, and BonusSpinnerRVSucceed and
    // CoinMultiplierRVSucceed run before FTUE_FirstAd, which is why that entry first deletes its
    // flag. An entry that relies on earlier state should prepare it itself, as the two battle
    // entries do by passing their own list to SpinnerEvent just before the call.
    static const std::map<std::string, Call> calls = {
        {"TextGroupInitialized", [](Main& m, Gauntlet&) { m.TextGroupInitialized(2); }},
        {"FTUE_FirstSpawn", [](Main& m, Gauntlet&) { m.FTUE_FirstSpawn(); }},
        {"FTUE_Level1Complete", [](Main& m, Gauntlet&) { m.FTUE_Level1Complete("no_thanks"); }},
        {"FTUE_DailyRewardsClaim", [](Main& m, Gauntlet&) { m.FTUE_DailyRewardsClaim(); }},
        // A video success earlier in the table has sent the once-only step.
        {"FTUE_FirstAd", [](Main& m, Gauntlet&) { GameSettings::FTUEFirstAd.Delete(); m.FTUE_FirstAd("IdleIS"); }},
        {"SoundsButtonClicked", [](Main& m, Gauntlet&) { m.SoundsButtonClicked(1); }},
        {"VibrationButtonClicked", [](Main& m, Gauntlet&) { m.VibrationButtonClicked(0); }},
        {"SettingsButtonClicked", [](Main& m, Gauntlet&) { m.SettingsButtonClicked(); }},
        {"MissionsButtonClicked", [](Main& m, Gauntlet&) { m.MissionsButtonClicked(1); }},
        {"CollectionButtonClicked", [](Main& m, Gauntlet&) { m.CollectionButtonClicked(0); }},
        {"SpinnerSpawnedWithCoins", [](Main& m, Gauntlet&) { m.SpinnerSpawnedWithCoins(12); }},
        {"SpinnerSpawnWithRVClicked", [](Main& m, Gauntlet&) { m.SpinnerSpawnWithRVClicked(); }},
        {"SpinnerSpawnedWithRV", [](Main& m, Gauntlet&) { m.SpinnerSpawnedWithRV(); }},
        {"SpinnersMerged", [](Main& m, Gauntlet&) { m.SpinnersMerged("3"); }},
        {"SpinnerUnlocked", [](Main& m, Gauntlet&) { m.SpinnerUnlocked(); }},
        {"BattleStarted", [](Main& m, Gauntlet&) { m.SpinnerEvent({2, 2, 1}); m.BattleStarted("medium"); }},
        {"BattleEnded", [](Main& m, Gauntlet&) { m.SpinnerEvent({}); m.BattleEnded("boss", "lose"); }},
        {"CoinMultiplierRVClicked", [](Main& m, Gauntlet&) { m.CoinMultiplierRVClicked(3, "win"); }},
        {"CoinMultiplierRVEarned", [](Main& m, Gauntlet&) { m.CoinMultiplierRVEarned(3, "lose"); }},
        {"NoThanksClicked", [](Main& m, Gauntlet&) { m.NoThanksClicked("lose"); }},
        {"MissionClaimClicked", [](Main& m, Gauntlet&) { m.MissionClaimClicked("KILL 6 SPINNERS"); }},
        {"MissionSkipClicked", [](Main& m, Gauntlet&) { m.MissionSkipClicked("KILL 6 SPINNERS"); }},
        {"MissionSkipped", [](Main& m, Gauntlet&) { m.MissionSkipped("KILL 6 SPINNERS"); }},
        {"ScrapModeEnterUI", [](Main& m, Gauntlet&) { m.ScrapModeEnterUI(); }},
        {"ScrapTapToBuild", [](Main& m, Gauntlet&) { m.ScrapTapToBuild(); }},
        {"ScrapBuildComplete", [](Main& m, Gauntlet&) { m.ScrapBuildComplete(); }},
        {"ScrapUpgradeComplete", [](Main& m, Gauntlet&) { m.ScrapUpgradeComplete(); }},
        {"SkillClick", [](Main& m, Gauntlet&) { m.SkillClick("freeze"); }},
        {"SkillUnlock", [](Main& m, Gauntlet&) { m.SkillUnlock("heal"); }},
        {"BonusSpinnerShow", [](Main& m, Gauntlet&) { m.BonusSpinnerShow(offer); }},
        {"BonusSpinnerClick", [](Main& m, Gauntlet&) { m.BonusSpinnerClick(offer, 7); }},
        {"BonusSpinnerClaim", [](Main& m, Gauntlet&) { m.BonusSpinnerClaim(offer, 6); }},
        {"LevelStartWalletSize", [](Main& m, Gauntlet&) { m.LevelStartWalletSize(75); }},
        {"LevelEndWalletSize", [](Main& m, Gauntlet&) { m.LevelEndWalletSize(12.5f); }},
        {"SessionStartDiamondWalletSize", [](Main& m, Gauntlet&) { m.SessionStartDiamondWalletSize(3); }},
        {"LevelStartDiamondWalletSize", [](Main& m, Gauntlet&) { m.LevelStartDiamondWalletSize(3); }},
        {"LevelEndCoinEarned", [](Main& m, Gauntlet&) { m.LevelEndCoinEarned(40, "loss"); }},
        {"CoinMultiplierCoinEarned", [](Main& m, Gauntlet&) { m.CoinMultiplierCoinEarned(4, 160); }},
        {"MissionCoinEarned", [](Main& m, Gauntlet&) { m.MissionCoinEarned("SPEND 10M CASH", "skipped", 500); }},
        {"SpawnSpinnerCoinSpent", [](Main& m, Gauntlet&) { m.SpawnSpinnerCoinSpent(12); }},
        {"SpinnerShopBuySpinner", [](Main& m, Gauntlet&) { m.SpinnerShopBuySpinner(250); }},
        {"LevelDiamondInFlow", [](Main& m, Gauntlet&) { m.LevelDiamondInFlow(2); }},
        {"ScrapEarnFromSpinners", [](Main& m, Gauntlet&) { m.ScrapEarnFromSpinners(30, "win"); }},
        {"ScrapEarnFromLevelBase", [](Main& m, Gauntlet&) { m.ScrapEarnFromLevelBase(50); }},
        {"ScrapSpent", [](Main& m, Gauntlet&) { m.ScrapSpent(50); }},
        {"SpawnSpinnerRVRequested", [](Main& m, Gauntlet&) { m.SpawnSpinnerRVRequested(); }},
        {"SpawnSpinnerRVSucceed", [](Main& m, Gauntlet&) { m.SpawnSpinnerRVSucceed(); }},
        {"SpawnSpinnerRVFailed", [](Main& m, Gauntlet&) { m.SpawnSpinnerRVFailed("no fill"); }},
        {"CoinMultiplierRVRequested", [](Main& m, Gauntlet&) { m.CoinMultiplierRVRequested(); }},
        {"CoinMultiplierRVSucceed", [](Main& m, Gauntlet&) { m.CoinMultiplierRVSucceed(); }},
        {"CoinMultiplierRVFailed", [](Main& m, Gauntlet&) { m.CoinMultiplierRVFailed("closed early"); }},
        {"MissionSkipRVRequested", [](Main& m, Gauntlet&) { m.MissionSkipRVRequested("KILL 6 SPINNERS"); }},
        {"MissionSkipRVSucceed", [](Main& m, Gauntlet&) { m.MissionSkipRVSucceed("KILL 6 SPINNERS"); }},
        {"MissionSkipRVFailed", [](Main& m, Gauntlet&) { m.MissionSkipRVFailed("KILL 6 SPINNERS", "failed"); }},
        {"BonusSpinnerRVRequested", [](Main& m, Gauntlet&) { m.BonusSpinnerRVRequested(); }},
        {"BonusSpinnerRVSucceed", [](Main& m, Gauntlet&) { m.BonusSpinnerRVSucceed(); }},
        {"BonusSpinnerRVFailed", [](Main& m, Gauntlet&) { m.BonusSpinnerRVFailed(""); }},
        {"IdleAdRequested", [](Main& m, Gauntlet&) { m.IdleAdRequested(15, ""); }},
        {"IdleAdSucceed", [](Main& m, Gauntlet&) { m.IdleAdSucceed(15, "battle_active"); }},
        {"IdleAdFailed", [](Main& m, Gauntlet&) { m.IdleAdFailed("no fill", 15, ""); }},
        {"EndOfLevelInterstitialRequested", [](Main& m, Gauntlet&) { m.EndOfLevelInterstitialRequested(); }},
        {"EndOfLevelInterstitialSucceed", [](Main& m, Gauntlet&) { m.EndOfLevelInterstitialSucceed(); }},
        {"EndOfLevelInterstitialFailed", [](Main& m, Gauntlet&) { m.EndOfLevelInterstitialFailed("expired"); }},
        {"AppOpenAdRequested", [](Main& m, Gauntlet&) { m.AppOpenAdRequested(); }},
        {"AppOpenAdSucceed", [](Main& m, Gauntlet&) { m.AppOpenAdSucceed(); }},
        {"AppOpenAdFailed", [](Main& m, Gauntlet&) { m.AppOpenAdFailed("failed"); }},
        {"ISRequestedEndOfWave", [](Main&, Gauntlet& g) { g.ISRequestedEndOfWave(); }},
        {"ISSucceedEndOfWave", [](Main&, Gauntlet& g) { g.ISSucceedEndOfWave(); }},
        {"ISFailedEndOfWave", [](Main&, Gauntlet& g) { g.ISFailedEndOfWave("no fill"); }},
        {"ISRequestedIdleAd", [](Main&, Gauntlet& g) { g.ISRequestedIdleAd(); }},
        {"ISSucceedIdleAd", [](Main&, Gauntlet& g) { g.ISSucceedIdleAd(); }},
        {"ISFailedIdleAd", [](Main&, Gauntlet& g) { g.ISFailedIdleAd("no fill"); }},
        {"RVRequestedMultiplier", [](Main&, Gauntlet& g) { g.RVRequestedMultiplier("coin"); }},
        {"RVRSucceedMultiplier", [](Main&, Gauntlet& g) { g.RVRSucceedMultiplier("diamond"); }},
        {"RVRFailedMultiplier", [](Main&, Gauntlet& g) { g.RVRFailedMultiplier("coin", "failed"); }},
        {"RVRequestedSpawn", [](Main&, Gauntlet& g) { g.RVRequestedSpawn(); }},
        {"RVRSucceedSpawn", [](Main&, Gauntlet& g) { g.RVRSucceedSpawn(); }},
        {"RVRFailedSpawn", [](Main&, Gauntlet& g) { g.RVRFailedSpawn("failed"); }},
        {"RVRequestedRevive", [](Main&, Gauntlet& g) { g.RVRequestedRevive(); }},
        {"RVRSucceedRevive", [](Main&, Gauntlet& g) { g.RVRSucceedRevive(); }},
        {"RVRFailedRevive", [](Main&, Gauntlet& g) { g.RVRFailedRevive("failed"); }},
        {"RVRequestedReroll", [](Main&, Gauntlet& g) { g.RVRequestedReroll(); }},
        {"RVRSucceedReroll", [](Main&, Gauntlet& g) { g.RVRSucceedReroll(); }},
        {"RVRFailedReroll", [](Main&, Gauntlet& g) { g.RVRFailedReroll("failed"); }},
        {"RVRequestedFreePowerUp", [](Main&, Gauntlet& g) { g.RVRequestedFreePowerUp("speed", 2); }},
        {"RVRSucceedFreePowerUp", [](Main&, Gauntlet& g) { g.RVRSucceedFreePowerUp("speed", 2); }},
        {"RVRFailedFreePowerUp", [](Main&, Gauntlet& g) { g.RVRFailedFreePowerUp("failed"); }},
        {"RVRRequestedFreeAbilityPoints", [](Main&, Gauntlet& g) { g.RVRRequestedFreeAbilityPoints(); }},
        {"RVRSucceedFreeAbilityPoints", [](Main&, Gauntlet& g) { g.RVRSucceedFreeAbilityPoints(); }},
        {"RVRFailedFreeAbilityPoints", [](Main&, Gauntlet& g) { g.RVRFailedFreeAbilityPoints("failed"); }},
        {"GauntletWaveStart", [](Main&, Gauntlet& g) { g.GauntletWaveStart(); }},
        {"GauntletWaveEnd", [](Main&, Gauntlet& g) { g.GauntletWaveEnd("lose"); }},
        {"GauntletSpinnerSpawnedWithCash", [](Main&, Gauntlet& g) { g.GauntletSpinnerSpawnedWithCash(0, 10); }},
        {"GauntletSpinnerBuyRVButtonClicked", [](Main&, Gauntlet& g) { g.GauntletSpinnerBuyRVButtonClicked(1); }},
        {"GauntletSpinnerSpawnedWithRV", [](Main&, Gauntlet& g) { g.GauntletSpinnerSpawnedWithRV(1); }},
        {"GauntletSpinnerMerged", [](Main&, Gauntlet& g) { g.GauntletSpinnerMerged(3); }},
        {"GauntletCashMultiplierClick", [](Main&, Gauntlet& g) { g.GauntletCashMultiplierClick(); }},
        {"GauntletCashMultiplierEarn", [](Main&, Gauntlet& g) { g.GauntletCashMultiplierEarn(); }},
        {"GauntletCashMultiplierNoThanks", [](Main&, Gauntlet& g) { g.GauntletCashMultiplierNoThanks(); }},
        {"GauntletPopUpReviveShown", [](Main&, Gauntlet& g) { g.GauntletPopUpReviveShown(); }},
        {"GauntletPopUpReviveSuccess", [](Main&, Gauntlet& g) { g.GauntletPopUpReviveSuccess("diamond"); }},
        {"GauntletPopUpReviveFail", [](Main&, Gauntlet& g) { g.GauntletPopUpReviveFail("close"); }},
        {"GauntletQuitRunShown", [](Main&, Gauntlet& g) { g.GauntletQuitRunShown(); }},
        {"GauntletQuitRunClick", [](Main&, Gauntlet& g) { g.GauntletQuitRunClick("comfirm"); }},
        {"GauntletModeHomeButtonClicked", [](Main&, Gauntlet& g) { g.GauntletModeHomeButtonClicked(); }},
        {"GauntletExitButtonClicked", [](Main&, Gauntlet& g) { g.GauntletExitButtonClicked(); }},
        {"GauntletExitButtonTriggered", [](Main&, Gauntlet& g) { g.GauntletExitButtonTriggered(); }},
        {"GauntletDiamondMultiplierClick", [](Main&, Gauntlet& g) { g.GauntletDiamondMultiplierClick("win"); }},
        {"GauntletDiamondMultiplierEarn", [](Main&, Gauntlet& g) { g.GauntletDiamondMultiplierEarn("lose"); }},
        {"GauntletDiamondMultiplierNoThanks", [](Main&, Gauntlet& g) { g.GauntletDiamondMultiplierNoThanks("win"); }},
        {"GauntletFTUESecondWaveLoad", [](Main&, Gauntlet& g) { g.GauntletFTUESecondWaveLoad(); }},
    };
    // Returning a reference is fine because the map is static: it is built on the first call and
    // lives until the program ends.
    return calls;
}

// All entries run in one test on the same managers, so state carries over from one to the next
// except where the loop or the entry resets it. A failed ASSERT ends the whole run at that entry,
// while a failed EXPECT lets the remaining operations be checked too.
TEST_F(ReporterCatalogueTest, EveryOperationPublishesItsOwnRow) {
    // Set once, before any call, so that events naming a level are built from the same stored
    // numbers. For the main game a stored 4 is sent as level_5.
    SettingsStore::Get().SetInt("LevelNoInfinity", 4);
    SettingsStore::Get().SetInt("GauntletLevelIndex", 3);
    for (const auto& [operation, call] : Calls()) {
        // Checked before the call, so a misspelled key is told apart from an operation that
        // publishes the wrong event.
        ASSERT_TRUE(catalogue.FindOperation(operation)) << operation << " is not a catalogue row";
        // In key order BonusSpinnerRVFailed comes right before BonusSpinnerRVRequested. Without
        // the reset the failure would hide the request, and the request's entry would seem to
        // publish nothing. The coin multiplier, mission skip and spawn spinner funnels sort the
        // same way.
        main->ResetRVEventFlags();  // a failure earlier in the table holds back its funnel
        // The result is dropped on purpose: this empties the queue of anything sent before the
        // call, such as during the set-up, so the events read next belong to this operation alone.
        Taken();
        call(*main, *gauntlet);
        const auto events = Taken();
        // Must be fatal, since the message further down reads events.back(), which is undefined on
        // an empty list. It also catches a once-only step that an earlier entry has already used
        // up.
        ASSERT_FALSE(events.empty()) << operation << " published nothing";
        // Some send an onboarding step with them (the first advert, the first
        // level's end): every event must be a row, one of them this one.
        bool found = false;
        for (const nlohmann::json& event : events) {
            // The lookup goes by the event's content and not by the operation's name, so a wrong
            // field shows up as no matching row, and the problem text is printed beside the event.
            const AnalyticsCatalogue::Match match = catalogue.Find(event);
            EXPECT_FALSE(match.rows.empty()) << operation << ": " << event.dump() << " " << match.problem;
            // One event may fit several rows, so all of them are searched. The flag is only ever
            // raised, so a later event that matches another row, like an onboarding step, can't
            // undo an earlier hit.
            for (const AnalyticsCatalogue::Row* row : match.rows) found = found || row->operation == operation;
        }
        // An event can be valid and still belong to another operation. If SpinnerSpawnedWithRV
        // published the row of SpinnerSpawnWithRVClicked, the check inside the loop would pass and
        // this one would fail.
        EXPECT_TRUE(found) << operation << ": " << events.back().dump();
    }
}

}  // namespace

namespace {

// Two kinds of stored flags are told apart here. GauntletFTUE keys mark steps sent once for the
// install, and GauntletUE keys are the ones that RemoveAllUEFlags deletes. The names differ by
// just two letters, so the removal must not catch the first kind.
TEST_F(ReporterCatalogueTest, GauntletStepsOnceAnInstallAndPerIterationStepsAfterEachHardReset) {
    gauntlet->GauntletFTUESecondWaveLoad();
    gauntlet->GauntletFTUESecondWaveLoad();
    const auto events = Taken();
    // Two calls but one event: the first call stored its flag and the second found it. The check
    // is fatal because events[0] is read next, and the row count below guards rows[0] in the same
    // way.
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(catalogue.Find(events[0]).rows.size(), 1u);
    EXPECT_EQ(catalogue.Find(events[0]).rows[0]->operation, "GauntletFTUESecondWaveLoad");
    // All 13 flags, 0 to 12, are planted straight in the store, so the removal is tested without
    // depending on which operations would set them. One left behind is reported by its number.
    for (int n = 0; n <= 12; ++n) store.SetInt("GauntletUE" + std::to_string(n), 1);
    Gauntlet::RemoveAllUEFlags();
    for (int n = 0; n <= 12; ++n) EXPECT_FALSE(store.HasKey("GauntletUE" + std::to_string(n))) << n;
    EXPECT_EQ(store.GetInt("GauntletFTUE13", 0), 1);  // the install's steps stay
    // Shows the effect of the kept flag and not just its presence: after the removal the step
    // still sends nothing.
    gauntlet->GauntletFTUESecondWaveLoad();
    EXPECT_TRUE(Taken().empty());
}

}  // namespace
