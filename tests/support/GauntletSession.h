#pragma once
// Helpers of the gauntlet's scenario tests: the scene's state, its screens,
// entering and starting a run, and copying a data folder as a kill leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/AtomicFile.h"
#include "support/HeadlessGame.h"

namespace gauntlet_session {

inline nlohmann::json Gauntlet(HeadlessGame& g) { return g.State()["gauntlet"]; }

inline bool Showing(HeadlessGame& g, const char* screen) { return Contains(g.State()["screens"], screen); }

// Takes the first card of a level-up screen on the way and declines its
// free offer.
inline void PassLevelUp(HeadlessGame& g) {
    const nlohmann::json buttons = g.State()["buttons"];
    if (Contains(buttons, "powerUpCard0")) g.Run("tap powerUpCard0");
    else if (Contains(buttons, "freeOfferNoThanksButton")) g.Run("tap freeOfferNoThanksButton");
}

// Answers level-up screens (their reels spin first) until none shows, at
// most `seconds`.
inline bool PassLevelUps(HeadlessGame& g, double seconds = 20) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (!Showing(g, "LevelUpCanvas")) return true;
        PassLevelUp(g);
        g.Run("step 15");
    }
    return !Showing(g, "LevelUpCanvas");
}

// Steps a quarter second at a time until `screen` shows, at most `seconds`,
// passing level-up screens on the way unless one is what it waits for.
inline bool WaitFor(HeadlessGame& g, const char* screen, double seconds = 90) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (Showing(g, screen)) return true;
        if (std::string(screen) != "LevelUpCanvas" && Showing(g, "LevelUpCanvas")) PassLevelUp(g);
        g.Run("step 15");
    }
    return Showing(g, screen);
}

inline void EnterAndStart(HeadlessGame& g) {
    ASSERT_TRUE(g.Run("clock set 2024-01-01T00:00:00Z\nwait 2\nload 2\nstep 5"));
    ASSERT_TRUE(Showing(g, "RunStartCanvas"));
    ASSERT_TRUE(g.Run("tap normalModeButton\nstep 30"));
}

inline nlohmann::json RunFile(const std::filesystem::path& dir) {
    return nlohmann::json::parse(*eng::ReadFile(dir / "SpinnerSave.json"));
}

inline void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace gauntlet_session
