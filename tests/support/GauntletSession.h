#pragma once
// Helpers of the gauntlet's scenario tests: the scene's state, its screens,
// entering and starting a run, and copying a data folder as a kill leaves it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/AtomicFile.h"
#include "support/HeadlessGame.h"

namespace gauntlet_session {

inline nlohmann::json Gauntlet(HeadlessGame& g) { return g.State()["gauntlet"]; }

inline bool Showing(HeadlessGame& g, const char* screen) { return Contains(g.State()["screens"], screen); }

// Steps a quarter second at a time until `screen` shows, at most `seconds`.
inline bool WaitFor(HeadlessGame& g, const char* screen, double seconds = 90) {
    for (double t = 0; t < seconds; t += 0.25) {
        if (Showing(g, screen)) return true;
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
