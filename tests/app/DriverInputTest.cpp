#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/HeadlessGame.h"
#include "support/TempDir.h"

using nlohmann::json;

// Numbers that would wrap or overflow on their way into the game are refused
// with one error line, and nothing runs.
TEST(DriverInput, NumbersOutOfRangeAreRefusedAndRunNothing) {
    TempDir dir("driver_numbers");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.Run("wait 1"));
    const char* lines[] = {
        "step 2147483648",            // ran 0 frames: the count wrapped
        "step 99999999999",           //
        "wait 1e300",                 // the frame count overflowed
        "wait 40000000",              //
        "pointer down 1e39 10",       // no 32-bit float holds it
        "set float TotalCoinsFloat 1e39",
        "set int LevelNoInfinity 2147483648",
    };
    for (const char* line : lines) {
        const int frame = game.State()["frame"].get<int>();
        game.TakeOutput();
        EXPECT_FALSE(game.Run(line)) << line;
        EXPECT_EQ(game.TakeOutput().rfind("error: ", 0), 0u) << line;
        EXPECT_EQ(game.State()["frame"], frame) << line;
    }
    EXPECT_EQ(game.State()["settings"]["TotalCoinsFloat"], 75);
    EXPECT_FALSE(game.State()["settings"].contains("LevelNoInfinity"));
}

// Loading the boot scene again used to build a second arena whose slot
// colliders caught later drags; a drop then read a slot that still held a
// spinner of a destroyed scene.
TEST(DriverInput, DragsAfterTheBootSceneIsLoadedAgainUseTheOneArena) {
    TempDir dir("driver_load0");
    HeadlessGame game(dir.path());
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("set int MissionFirstTime 1\ntap Spawn\ntap Spawn\nload 0"));
    ASSERT_TRUE(game.BootToMainScene());
    ASSERT_TRUE(game.Run("drag 0 2"));
    EXPECT_EQ(Board(game), (std::map<int, int>{{1, 1}, {2, 1}}));
    ASSERT_TRUE(game.Run("load 1\nstep 5\ndrag 1 2\ndrag 2 1"));
    EXPECT_EQ(Board(game), (std::map<int, int>{{2, 2}}));
}
