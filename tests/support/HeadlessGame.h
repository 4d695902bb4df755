#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"

// The whole game in this process, headless, driven by driver commands as a
// script would drive the binary.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::filesystem::path& dataDir, uint64_t seed = 1,
                          std::optional<int> testGroup = std::nullopt);
    ~HeadlessGame();

    // Runs the lines; true when none failed. Output lines collect in output().
    bool Run(const std::string& commands);
    nlohmann::json State();
    // Frames until the main scene is up (boot done), at most `maxSeconds`.
    bool BootToMainScene(float maxSeconds = 5.0f);
    std::string TakeOutput();
    GameApp& app() { return *app_; }
    void Quit();

private:
    std::ostringstream out_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<HeadlessDriver> driver_;
};

// Driver lines that claim the daily reward just now, so no daily panel covers
// the board at the next main-scene load (it is due on a new install).
inline constexpr const char* kDailyRewardClaimedNow =
    "clock set 2030-01-01T00:00:00Z\n"
    "set text PlayerActivity_LastDailyRewardClaim 2030-01-01T00:00:00+00:00\n";

// Scenario helpers: whether a `state` list (screens, buttons) holds a name,
// and the analytics events published since the last call, one object each.
bool Contains(const nlohmann::json& list, const std::string& name);
// Steps frame by frame until `ready` holds, at most `seconds` of 60 fps frames.
template <class Ready>
bool StepUntil(HeadlessGame& game, Ready ready, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (ready()) return true;
        game.Run("step 1");
    }
    return ready();
}
std::vector<nlohmann::json> Events(HeadlessGame& game);
// slot -> spinner level of the board in the driver's state.
std::map<int, int> Board(HeadlessGame& game);
