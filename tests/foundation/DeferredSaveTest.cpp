// In the running game a setter's save waits for the end of its frame; a move
// to the background does not wait.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "foundation/AppLifecycle.h"
#include "foundation/settings/GameSettings.h"

namespace {

using DeferredSaveTest = StoreFixture;

bool OnDiskHolds(const std::filesystem::path& file, int32_t price) {
    eng::KeyValueStore reread;
    return reread.Open(file) && reread.GetInt("SpawnCost", -1) == price;
}

TEST_F(DeferredSaveTest, SettersAreReadAtOnceAndReachTheDiskTogetherAtTheCommit) {
    store.DeferSaves(true);
    GameSettings::SpawnCost.Set(22);
    GameSettings::TotalCoinsFloat.Set(60);
    EXPECT_EQ(GameSettings::SpawnCost.Get(), 22) << "readers see their own writes";
    EXPECT_FALSE(OnDiskHolds(store.File(), 22));
    ASSERT_TRUE(store.Commit());
    EXPECT_TRUE(OnDiskHolds(store.File(), 22));
    EXPECT_EQ(store.SaveCount(), 1u);
}

TEST_F(DeferredSaveTest, MovingToTheBackgroundCommitsAtOnce) {
    store.DeferSaves(true);
    GameSettings::SpawnCost.Set(33);
    AppLifecycle::SetPaused(true);
    EXPECT_TRUE(OnDiskHolds(store.File(), 33));
    AppLifecycle::SetPaused(false);
}

}  // namespace
