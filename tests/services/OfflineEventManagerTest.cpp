// The event schedule computed from stored times, and the checks on the
// stored spans (the player's group here is 0, which reads the _tg3 keys).
#include <chrono>

#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/OfflineEventManager.h"
#include "services/ServicesFixture.h"

using namespace std::chrono;
using GS = GameSettingsGauntlet;
using OEM = OfflineEventManager;

namespace {

// Drives the schedule by planting values in the settings store and moving a simulated clock. The
// default spans behind the expected numbers are 6 hours of lead time, 24 hours open and 14 hours
// closed, so a full cycle after the lead time is 38 hours.
class OfflineEventManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Time then moves only through Advance, which lets the tests stand exactly one second
        // before an edge and on it.
        device.UseSimulatedClock(true);
        eng::DateTime start;
        eng::DateTime::ParseIso("2030-01-01 00:00:00", start);
        device.SetClockUtc(start);
    }
    void Advance(double seconds) { device.AdvanceClock(seconds); }
    static long long Secs(OEM::TimeSpan s) { return duration_cast<seconds>(s).count(); }
    std::string Stored(const char* key) { return store.GetString(key); }
};

}  // namespace

TEST_F(OfflineEventManagerTest, FreshInstallWaitsTheLeadTimeThenOpensForTheDuration) {
    OEM::EventRemaningTime t = OEM::GetRemainingTime();
    EXPECT_FALSE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 6 * 3600);
    // The first consult stores the current time as the anchor, and the later ones measure from it:
    // one second short of 6 hours still waits, and 6 hours exactly opens the event.
    EXPECT_EQ(Stored("InstallDateTime"), "2030-01-01 00:00:00");
    Advance(6 * 3600 - 1);
    t = OEM::GetRemainingTime();
    EXPECT_FALSE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 1);
    Advance(1);
    t = OEM::GetRemainingTime();
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 24 * 3600);
    EXPECT_EQ(GS::GauntletIteration.Get(), 1);
    // A second consult in the same occurrence, still not unlocked, stays open.
    Advance(60);
    t = OEM::GetRemainingTime();
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 24 * 3600 - 60);
    EXPECT_EQ(GS::GauntletIteration.Get(), 1);
}

TEST_F(OfflineEventManagerTest, UnlockedCycleClosesForTheCooldownAndReopens) {
    GS::GauntletFeatureUnlocked.Set(1);
    GS::GauntletIteration.Set(3);
    GS::GauntletForcedEnter.Set(1);
    store.SetString("InstallDateTime", "2029-12-30 18:00:00");  // 30 hours ago
    OEM::EventRemaningTime t = OEM::GetRemainingTime();
    EXPECT_FALSE(t.duringEvent);
    // Of the 30 hours since the anchor, 24 were open and 6 belong to the cooldown, so 14 - 6 = 8
    // hours remain.
    EXPECT_EQ(Secs(t.remainingTime), 8 * 3600);
    Advance(8 * 3600 - 1);
    EXPECT_FALSE(OEM::GetRemainingTime().duringEvent);
    Advance(1);  // 38 hours: a new occurrence
    t = OEM::GetRemainingTime();
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 24 * 3600);
    // Beginning an occurrence raises the iteration by one and clears the forced-enter flag.
    EXPECT_EQ(GS::GauntletIteration.Get(), 4);
    EXPECT_EQ(GS::GauntletForcedEnter.Get(), 0);
    // Exactly the cooldown left reads closed.
    Advance(24 * 3600);
    t = OEM::GetRemainingTime();
    EXPECT_FALSE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 14 * 3600);
}

TEST_F(OfflineEventManagerTest, StoredSpansAreReadStrictlyAndRangeChecked) {
    struct Case {
        const char* text;
        long long seconds;
    };
    // Only days:hours:minutes:seconds is accepted. Three parts, a dot after the days, a zero or
    // negative span, 400 days and empty text each give the default of 6 hours.
    const Case cases[] = {
        {"0:12:00:00", 12 * 3600}, {"1:00:00:00", 24 * 3600}, {"12:00:00", 6 * 3600},   {"1.00:00:00", 6 * 3600},
        {"0:00:00:00", 6 * 3600},  {"0:-1:00:00", 6 * 3600}, {"400:00:00:00", 6 * 3600}, {"", 6 * 3600},
    };
    for (const Case& c : cases) {
        store.SetString("gauntlet_leadtime_tg3", c.text);
        EXPECT_EQ(Secs(OEM::GetFirstTimeDelay()), c.seconds) << c.text;
    }
}

TEST_F(OfflineEventManagerTest, MissingKeysStoreTheDefaultsInTheFourPartForm) {
    EXPECT_EQ(Secs(OEM::GetDuration()), 24 * 3600);
    EXPECT_EQ(Stored("gauntlet_duration_tg3"), "1:00:00:00");
    // Defaults are written one key at a time, when their own getter runs, so asking for the
    // duration leaves the cooldown key alone.
    EXPECT_EQ(Stored("gauntlet_cooldown_tg3"), "");
    OEM::GetIntervalTime();
    EXPECT_EQ(Stored("gauntlet_cooldown_tg3"), "0:14:00:00");
    // 49 hours are 2 days and 1 hour. Days are not padded, while the other parts take two digits.
    EXPECT_EQ(OEM::FourPartText(hours(49) + minutes(2) + seconds(3)), "2:01:02:03");
    // The report reads without writing.
    store.DeleteKey("gauntlet_duration_tg3");
    OEM::Peek();
    EXPECT_FALSE(store.HasKey("gauntlet_duration_tg3"));
    EXPECT_FALSE(store.HasKey("InstallDateTime"));
}

TEST_F(OfflineEventManagerTest, ModifierOutOfRangeOrNotANumberGivesTheDefault) {
    const float fallback = OEM::GetEnemySpawnLogicModifier();
    // NaN fails every ordered comparison, so a range check that only looks for values too low or
    // too high would let it through.
    for (float bad : {std::nanf(""), 0.0f, -2.0f, 1e9f}) {
        store.SetFloat("enemy_spawnlogic_modifier_tg3", bad);
        EXPECT_EQ(OEM::GetEnemySpawnLogicModifier(), fallback) << bad;
    }
    store.SetFloat("enemy_spawnlogic_modifier_tg3", 2.25f);
    EXPECT_EQ(OEM::GetEnemySpawnLogicModifier(), 2.25f);
    EXPECT_TRUE(eng::Log::Contains("Stored value out of range: enemy_spawnlogic_modifier_tg3"));
}

TEST_F(OfflineEventManagerTest, UnreadableAnchorBeginsAnOccurrenceAtOnce) {
    store.SetString("InstallDateTime", "yesterday");
    const OEM::EventRemaningTime t = OEM::GetRemainingTime();
    // Unlike a missing anchor, an unreadable one skips the lead time: the event is open now and
    // the anchor is rewritten to the current time.
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(GS::GauntletIteration.Get(), 1);
    EXPECT_EQ(Stored("InstallDateTime"), "2030-01-01 00:00:00");
}

// Set back: re-anchored at now, the original start kept; back past that
// start, the occurrence goes on from it, and no second one begins.
TEST_F(OfflineEventManagerTest, AnchorInTheFutureIsReanchoredAndTheOccurrenceKept) {
    GS::GauntletFeatureUnlocked.Set(1);
    GS::GauntletIteration.Set(1);
    store.SetString("InstallDateTime", "2030-01-03 00:00:00");
    OEM::EventRemaningTime t = OEM::GetRemainingTime();
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(Stored("InstallDateTime"), "2030-01-01 00:00:00");
    EXPECT_EQ(GS::GauntletIteration.Get(), 1);
    // The clock is now one hour past the original start, so 23 of the 24 hours remain. Measured
    // from the re-anchored time it would be 49 hours, past the 38-hour cycle, and a second
    // occurrence would begin. Once the original anchor is back, the guard key is gone.
    Advance(2 * 86400 + 3600);
    t = OEM::GetRemainingTime();
    EXPECT_TRUE(t.duringEvent);
    EXPECT_EQ(Secs(t.remainingTime), 23 * 3600);
    EXPECT_EQ(GS::GauntletIteration.Get(), 1);
    EXPECT_EQ(Stored("InstallDateTime"), "2030-01-03 00:00:00");
    EXPECT_FALSE(store.HasKey(OEM::anchorGuardKey));
}
