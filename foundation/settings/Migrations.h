#pragma once
#include <filesystem>
#include <functional>
#include <string>

// One-time conversions of stored settings from older versions of the game.
// Each is idempotent: running it again changes nothing.
class Migrations {
public:
    // Carries the older integer wallets over to the float keys, once.
    static void MainModeTransformIntCoinValuesToFloat();
    // Records the version the player started on: while no fight has been won
    // it follows the running version; a player with older progress gets "1.0".
    static void MainModeCheckIfGameIsUpdated(const std::string& appVersion);
    // Fixes the level from which skill unlocks count, once.
    static void CheckSkillExperimentStartLevel();

    // A run file written by version 4.6 can't be resumed: drop the event cycle
    // start and hard-reset the gauntlet. A missing file is a normal new start;
    // an unreadable one is logged and left alone.
    static void SurvivorModeCheckIfGameIsUpdated(const std::filesystem::path& runFilePath,
                                                 const std::function<void()>& hardReset);
};
