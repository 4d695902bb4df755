/*
 * Exercises the stored state of a gauntlet run, from the default document through damaged,
 * out-of-range and outdated files to run records and resets. Saves made through the manager are
 * buffered and reach the disk at Flush, which also keeps the previous file as a last-good copy.
 * Tests therefore either save, flush and read the JSON back, or write raw text to the save path
 * and load it. Changing the test folder also drops the buffer, which forces the next load to read
 * the disk. A reset is only marked when requested and takes effect at the following load.
 */
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SaveSystem.h"
#include "platform/storage/AtomicFile.h"
#include "../foundation/StoreFixture.h"

namespace fs = std::filesystem;
using GS = GameSettingsGauntlet;

class RunSaveTest : public StoreFixture {
protected:
    // The save folder is redirected before a test can load or save, and the manager's save is
    // blanked because the singleton carries it from test to test.
    void SetUp() override {
        StoreFixture::SetUp();
        SaveSystem::SetFolderForTests(dir.path());
        mgr.save = {};
    }
    void TearDown() override {
        SaveSystem::SetFolderForTests({});
        StoreFixture::TearDown();
    }
    // Bypasses the save system to plant the exact bytes given; binary mode prevents newline
    // translation, and the stream closes before the function returns.
    void WriteFile(const std::string& text) {
        std::ofstream(SaveSystem::SavePath(), std::ios::binary) << text;
    }
    // The file must already exist and hold valid JSON: the read result is dereferenced unchecked
    // and parse throws on bad text.
    nlohmann::json OnDisk() { return nlohmann::json::parse(*eng::ReadFile(SaveSystem::SavePath())); }
    nlohmann::json OnDiskAfterFlush() {
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns JSON.
        EXPECT_TRUE(SaveSystem::Flush());
        return OnDisk();
    }
    SaveManagerGauntlet& mgr = SaveManagerGauntlet::Get();
};

TEST_F(RunSaveTest, FirstLoadWritesTheDefaultDocumentInMemberOrder) {
    const SaveData d = mgr.Load();
    ASSERT_EQ(d.spinners.size(), 5u);
    EXPECT_EQ(d.spinners[0].levelIndex, 1);
    EXPECT_EQ(d.spinners[0].health, SaveManagerGauntlet::MaxHealthOf(1));
    EXPECT_EQ(d.abilitySaveData.size(), 3u);
    ASSERT_TRUE(SaveSystem::Flush());
    const std::string text = *eng::ReadFile(SaveSystem::SavePath());
    EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
    // The quotes belong to the search, so a key cannot match inside a longer name.
    const char* order[] = {"\"spinners\"", "\"powerUpSaveData\"", "\"abilitySaveData\"", "\"runSaveData\"",
                           "\"shouldReset\"", "\"version\""};
    size_t last = 0;
    for (const char* key : order) {
        const size_t at = text.find(key);
        // Must stop here when a key is missing: npos is the largest size_t and would pass the
        // order check below.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GE(at, last) << key;
        last = at;
    }
}

TEST_F(RunSaveTest, WritesReachTheDiskOnlyAtFlushAndKeepALastGoodCopy) {
    mgr.SavePlayerSpinners({{SpinerType::player, 2, 50}});
    EXPECT_FALSE(fs::exists(SaveSystem::SavePath()));
    ASSERT_TRUE(SaveSystem::Flush());
    mgr.SavePlayerSpinners({{SpinerType::player, 3, 60}});
    ASSERT_TRUE(SaveSystem::Flush());
    EXPECT_EQ(OnDisk()["spinners"][0]["levelIndex"], 3);
    // The last-good copy is one flush behind: level 3 is in the main file and level 2 here.
    const auto previous = nlohmann::json::parse(*eng::ReadFile(SaveSystem::LastGoodPath()));
    EXPECT_EQ(previous["spinners"][0]["levelIndex"], 2);
}

// A cut-off or garbage file is set aside and the last-good copy is used; an
// empty one likewise, never the one-spinner fallback that drops the board.
TEST_F(RunSaveTest, DamagedFileFallsBackToLastGoodThenToDefault) {
    // The spinner count tells which source was used: two from the last-good copy, one from the
    // newer main file, five from the default document.
    mgr.SavePlayerSpinners({{SpinerType::player, 4, 70}, {SpinerType::player, 4, 70}});
    mgr.SaveAbilities({{0, 3, 0.5f}, {1, 2, 1}, {2, 1, 1}});
    ASSERT_TRUE(SaveSystem::Flush());
    mgr.SavePlayerSpinners({{SpinerType::player, 4, 70}});
    ASSERT_TRUE(SaveSystem::Flush());
    // An empty file, a document cut off inside a key, and bytes that are not JSON at all.
    for (const std::string damage : {"", "{\"spinners\":[{\"spin", "\x01\x02not json"}) {
        // The length names the case because one of the texts holds unprintable bytes; the lengths
        // are 0, 19 and 10.
        SCOPED_TRACE(damage.size());
        WriteFile(damage);
        const SaveData d = mgr.Load();
        EXPECT_EQ(d.spinners.size(), 2u);  // the last-good board
        ASSERT_EQ(d.abilitySaveData.size(), 3u);
        EXPECT_EQ(d.abilitySaveData[0].abilityLevel, 3);
        EXPECT_TRUE(fs::exists(SaveSystem::SavePath().string() + ".bad-1"));
        // Removed so that the next round has to create its own set-aside file instead of passing
        // on this one.
        fs::remove(SaveSystem::SavePath().string() + ".bad-1");
        SaveSystem::SetFolderForTests(dir.path());  // drop the buffered load
    }
    fs::remove(SaveSystem::LastGoodPath());
    WriteFile("garbage");
    EXPECT_EQ(mgr.Load().spinners.size(), 5u);  // the default document
}

// A bad level, type or negative health drops the spinner, while unreadable health is replaced by
// the level's full health. Two of the first six survive, and the thirty fillers bring the list
// only to its limit of 10.
TEST_F(RunSaveTest, OutOfRangeValuesAreSkippedOrClamped) {
    const int top = SaveManagerGauntlet::TemplateCount();
    nlohmann::json spinners = nlohmann::json::array();
    spinners.push_back({{"spinerType", 1}, {"levelIndex", 0}, {"health", 10}});
    spinners.push_back({{"spinerType", 1}, {"levelIndex", top + 1}, {"health", 10}});
    spinners.push_back({{"spinerType", 7}, {"levelIndex", 1}, {"health", 10}});
    spinners.push_back({{"spinerType", 1}, {"levelIndex", 1}, {"health", -5}});
    spinners.push_back({{"spinerType", 1}, {"levelIndex", 2}, {"health", "x"}});
    spinners.push_back({{"spinerType", 1}, {"levelIndex", 1}, {"health", 12}});
    for (int i = 0; i < 30; ++i) spinners.push_back({{"spinerType", 1}, {"levelIndex", 1}, {"health", 1}});
    // An unknown type drops its entry, but a bad number in a known entry is clamped: the fill of 7
    // becomes 1 and the wins of -3 become 0, with the rest of the record kept.
    nlohmann::json doc = {{"spinners", spinners},
                          {"powerUpSaveData", {{{"powerUpType", 99}}, {{"powerUpType", 3}, {"powerUpLevel", 2}}}},
                          {"abilitySaveData", {{{"abilitieType", -1}}, {{"abilitieType", 1}, {"fillAmount", 7.0}}}},
                          {"runSaveData", {{{"numOfWins", -3}, {"maxLevelReached", 4}}}},
                          {"version", "1.0"}};
    WriteFile(doc.dump());
    const SaveData d = mgr.Load();
    ASSERT_EQ(d.spinners.size(), 10u);
    EXPECT_EQ(d.spinners[0].levelIndex, 2);
    EXPECT_EQ(d.spinners[0].health, SaveManagerGauntlet::MaxHealthOf(2));
    EXPECT_EQ(d.spinners[1].health, 12);
    ASSERT_EQ(d.powerUpSaveData.size(), 1u);
    EXPECT_EQ(d.powerUpSaveData[0].powerUpType, 3);
    ASSERT_EQ(d.abilitySaveData.size(), 1u);
    EXPECT_EQ(d.abilitySaveData[0].fillAmount, 1.0f);
    EXPECT_EQ(d.runSaveData[0].numOfWins, 0);
    EXPECT_EQ(d.runSaveData[0].maxLevelReached, 4);
}

TEST_F(RunSaveTest, RunRecordsAreIndexedByRun) {
    mgr.Load();
    GS::GauntletLevelIndex.Set(1);
    // Saving for run 2 on a document without that record grows the list to three, leaving the
    // earlier runs at zero.
    mgr.SaveRunStatus(2, RunSaveStates::waveEnd);
    ASSERT_EQ(mgr.save.runSaveData.size(), 3u);
    EXPECT_EQ(mgr.save.runSaveData[2].maxLevelReached, 1);
    EXPECT_EQ(mgr.save.runSaveData[0].maxLevelReached, 0);
    // A loss at 7 after a best of 9 keeps 9 and adds an attempt.
    SaveData d = mgr.save;
    d.runSaveData[2].maxLevelReached = 9;
    // Written to the save system and not to `mgr.save`, which still says 1. The 9 expected later
    // shows that the stored document is read again, since the best of 1 and 7 would be 7.
    SaveSystem::SaveData(d.ToJson());
    GS::GauntletLevelIndex.Set(7);
    mgr.SaveRunStatus(5, RunSaveStates::runEndFail);  // no record there: unchanged
    EXPECT_EQ(mgr.save.runSaveData.size(), 3u);
    mgr.SaveRunStatus(2, RunSaveStates::runEndFail);
    EXPECT_EQ(mgr.save.runSaveData[2].maxLevelReached, 9);
    EXPECT_EQ(mgr.save.runSaveData[2].numOfAttempts, 1);
    // Each success adds a win and clears the best level and the attempts, which count only towards
    // the next win.
    mgr.SaveRunStatus(2, RunSaveStates::runEndSuccess);
    mgr.SaveRunStatus(2, RunSaveStates::runEndSuccess);
    EXPECT_EQ(mgr.save.runSaveData[2].numOfWins, 2);
    EXPECT_EQ(mgr.save.runSaveData[2].maxLevelReached, 0);
    EXPECT_EQ(mgr.save.runSaveData[2].numOfAttempts, 0);
}

// Fills every part of the run with values unlike the defaults, so that what the reset keeps and
// what it clears can be told apart.
TEST_F(RunSaveTest, PendingResetKeepsRecordsAndAbilityLevelsAndClearsTheRun) {
    mgr.Load();
    GS::GauntletLevelIndex.Set(6);
    GS::GauntletTotalCoinsFloat.Set(999);
    mgr.SaveRunStatus(0, RunSaveStates::waveEnd);
    mgr.SavePlayerSpinners({{SpinerType::player, 5, 10}});
    mgr.SavePowerUps({{2, 1, false}});
    mgr.SaveAbilities({{0, 4, 0.2f}, {1, 2, 0.1f}, {2, 3, 0}});
    mgr.SaveWaveStart({{SpinerType::player, 5, 10}}, 100);
    mgr.ResetData();
    EXPECT_EQ(GS::GauntletLevelIndex.Get(), 6);  // nothing changes until the next load
    const SaveData d = mgr.Load();
    EXPECT_EQ(GS::GauntletLevelIndex.Get(), 1);
    EXPECT_EQ(GS::GauntletTotalCoinsFloat.Get(), 225.0f);
    EXPECT_EQ(d.spinners.size(), 5u);
    EXPECT_TRUE(d.powerUpSaveData.empty());
    EXPECT_TRUE(d.waveStartSpinners.empty());
    ASSERT_EQ(d.abilitySaveData.size(), 3u);
    EXPECT_EQ(d.abilitySaveData[0].abilityLevel, 4);
    // Levels survive the reset but the charge does not: this ability was saved at 0 and comes back
    // full.
    EXPECT_EQ(d.abilitySaveData[2].fillAmount, 1.0f);
    EXPECT_EQ(d.runSaveData.size(), 1u);
    // The load that applies the reset also clears the mark, otherwise each later load would wipe
    // the run again.
    EXPECT_FALSE(d.shouldReset);
}

TEST_F(RunSaveTest, VersionFourSixHardResets) {
    GS::CurrentRunIndex.Set(0);
    WriteFile(R"({"spinners":[],"runSaveData":[{"numOfWins":3,"maxLevelReached":2,"numOfAttempts":1}],"version":"4.6"})");
    // Brings the 4.6 document in before CheckVersion looks at it.
    mgr.Load();
    GS::GauntletFeatureEntered.Set(1);
    SettingsStore::Get().SetInt("GauntletUE3", 1);  // a per-iteration step already sent
    SettingsStore::Get().SetInt("GauntletFTUE5", 1);
    mgr.CheckVersion();
    EXPECT_FALSE(GS::GauntletFeatureEntered.Has());
    EXPECT_FALSE(SettingsStore::Get().HasKey("GauntletUE3"));
    EXPECT_TRUE(SettingsStore::Get().HasKey("GauntletFTUE5"));  // once per install stays
    // Unlike an ordinary reset, this one clears the run records too: the stored 3 wins become 0.
    EXPECT_EQ(mgr.save.runSaveData[0].numOfWins, 0);
    // The run itself is only marked here; the load below completes the reset and carries the
    // current version.
    EXPECT_TRUE(mgr.save.shouldReset);
    EXPECT_EQ(mgr.Load().version, SaveManagerGauntlet::CurrentVersion());
}

// A reader that knows only the original members still loads a file with
// the added ones, and the added ones round-trip.
TEST_F(RunSaveTest, AddedMembersRoundTrip) {
    mgr.Load();
    mgr.SaveWaveStart({{SpinerType::player, 2, 40}}, 300);
    mgr.SetPendingResult(PendingResult::lostReviveOpen, 4);
    // The flush has to precede the folder call, which drops the buffer; the load then proves the
    // members came from disk.
    ASSERT_TRUE(SaveSystem::Flush());
    SaveSystem::SetFolderForTests(dir.path());
    const SaveData d = mgr.Load();
    EXPECT_EQ(d.pendingResult, PendingResult::lostReviveOpen);
    EXPECT_EQ(d.pendingWave, 4);
    EXPECT_EQ(d.waveStartCoins, 300);
    ASSERT_EQ(d.waveStartSpinners.size(), 1u);
    EXPECT_EQ(d.waveStartSpinners[0].levelIndex, 2);
}

// The unclaimed run reward survives the run's pending reset (it is recorded
// before the reset is marked and paid after it applies) and a negative or
// huge stored amount is clamped.
TEST_F(RunSaveTest, UnclaimedRunRewardOutlivesTheResetAndIsRangeChecked) {
    mgr.Load();
    mgr.SaveUnclaimedRunReward(28, 40, 3);
    mgr.ResetData();
    SaveData d = mgr.Load();
    EXPECT_EQ(d.unclaimedRunGems, 28);
    EXPECT_EQ(d.unclaimedRunAbilityPoints, 40);
    EXPECT_EQ(d.unclaimedRunRewardId, 3);
    // Pending writes go out first, so they cannot later land on top of the file planted next.
    ASSERT_TRUE(SaveSystem::Flush());
    // The amount of 1e12 does not fit a 32-bit integer, so it has to be limited to the maximum and
    // not merely converted; the -5 becomes 0.
    WriteFile(R"({"spinners":[],"unclaimedRunGems":-5,"unclaimedRunAbilityPoints":1e12,"unclaimedRunRewardId":2})");
    d = mgr.Load();
    EXPECT_EQ(d.unclaimedRunGems, 0);
    EXPECT_EQ(d.unclaimedRunAbilityPoints, SaveData::kMaxCount);
    // Saving zeros is how a reward is marked as claimed, and this must reach the file as well.
    mgr.SaveUnclaimedRunReward(0, 0, 0);
    EXPECT_EQ(OnDiskAfterFlush()["unclaimedRunRewardId"], 0);
}
