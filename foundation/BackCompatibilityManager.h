#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/CustomSingleton.h"

// Runs the start-up migrations of stored settings when the boot scene is
// built, and the gauntlet's save check when the gauntlet scene is created.
class BackCompatibilityManager : public CustomSingleton<BackCompatibilityManager> {
public:
    void Awake() override;

    void MainModeTransformIntCoinValuesToFloat();
    void MainModeCheckIfGameIsUpdated();
    void CheckSkillExperimentStartLevel();
    void SurvivorModeCheckIfGameIsUpdated(const std::filesystem::path& runFile, const std::function<void()>& hardReset);
};
