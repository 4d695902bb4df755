/*
 * Pins down how a win rate is computed from a ten-slot ring of recent fights and how that ring
 * survives a reload. Each attempt is weighted by the square of its rank in age, the oldest being
 * 1, so the newest counts most. AttemptMade opens a slot and CompleteLevel then marks it won, in
 * that order. The settings store is shared, so the ring test empties it first.
 */
#include <gtest/gtest.h>

#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoreKeys.h"
#include "main_mode/LevelProgressTracker.h"
#include "platform/core/Engine.h"

namespace {

using Ring = LevelProgressTracker::Ring;

TEST(LevelProgressTrackerWinRate, WeighsNewerFightsMore) {
    struct Case {
        const char* what;
        Ring attempts, wins;
        int position;
        float expected;
    };
    // Won then lost gives 1 / (1 + 4); a full ring's weights 1 to 100 sum to 385. With no attempts
    // there is nothing to divide by, and the rate is 1.
    const Case cases[] = {
        {"no fight yet", {}, {}, 0, 1.0f},
        {"one won attempt", {1}, {1}, 1, 1.0f},
        {"won then lost", {1, 1}, {1, 0}, 2, 1.0f / 5.0f},
        {"lost then won", {1, 1}, {0, 1}, 2, 4.0f / 5.0f},
        {"full ring, newest lost", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 10,
         (385.0f - 100.0f) / 385.0f},
        // Current slot 2 (position 3) is the newest; slot 3 the oldest.
        {"full ring read from after the current slot", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         3, 100.0f / 385.0f},
        {"a win without an attempt never counts", {1}, {1, 1}, 1, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LevelProgressTracker::WinRate(c.attempts, c.wins, c.position), c.expected) << c.what;
}

TEST(LevelProgressTrackerRing, AttemptsWrapAndProgressPersists) {
    SettingsStore::Get().DeleteAll();
    eng::Engine engine;
    LevelProgressTracker& tracker = engine.persistentScene().CreateObject("tracker").AddComponent<LevelProgressTracker>();
    // The first fight's win must be wiped when the eleventh attempt takes slot 0, or the
    // unfinished fight would count as won.
    for (int fight = 0; fight < 11; ++fight) {
        tracker.AttemptMade();
        if (fight != 10) tracker.CompleteLevel();
    }
    EXPECT_EQ(GameSettings::CurrentProgressLevel.Get(), 1) << "the eleventh fight reuses slot 0";
    EXPECT_EQ(tracker.wins[0], 0);
    // Slot 0 is newest (lost, weight 100); the other nine won.
    EXPECT_FLOAT_EQ(tracker.GetWinRate(), 285.0f / 385.0f);

    // Copied before the destroy, which ends the tracker they belong to.
    const Ring attempts = tracker.attempts, wins = tracker.wins;
    // A new tracker reads the ring back from the store when it wakes.
    engine.Destroy(&tracker.object());
    engine.Frame(1.0f / 60);
    LevelProgressTracker& reloaded = engine.persistentScene().CreateObject("again").AddComponent<LevelProgressTracker>();
    EXPECT_EQ(reloaded.attempts, attempts) << "saved when the old one was destroyed";
    EXPECT_EQ(reloaded.wins, wins);

    // A reset returns the rate to its no-fight value and removes stored keys, checked at both ends
    // of the ring.
    reloaded.ResetProgress();
    EXPECT_FLOAT_EQ(reloaded.GetWinRate(), 1.0f);
    EXPECT_FALSE(SettingsStore::Get().HasKey(StoreKeys::LevelAttempts(0)));
    EXPECT_FALSE(SettingsStore::Get().HasKey(StoreKeys::LevelWins(9)));
}

}  // namespace
