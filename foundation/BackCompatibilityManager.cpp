/*
 * Forwards to the Migrations functions, running three of them in a fixed order on Awake and
 * leaving the fourth to be called on demand.
 */
#include "foundation/BackCompatibilityManager.h"

#include "foundation/GameServices.h"
#include "foundation/settings/Migrations.h"
#include "platform/device/Device.h"

void BackCompatibilityManager::Awake() {
    MainModeTransformIntCoinValuesToFloat();
    MainModeCheckIfGameIsUpdated();
    CheckSkillExperimentStartLevel();
}

void BackCompatibilityManager::MainModeTransformIntCoinValuesToFloat() {
    Migrations::MainModeTransformIntCoinValuesToFloat();
}

void BackCompatibilityManager::MainModeCheckIfGameIsUpdated() {
    // The version comes from the device service, so that service must be available before this
    // object awakes.
    Migrations::MainModeCheckIfGameIsUpdated(GameServices::device().AppVersion());
}

void BackCompatibilityManager::CheckSkillExperimentStartLevel() { Migrations::CheckSkillExperimentStartLevel(); }

// Not part of Awake, because the caller has to supply the run file and the reset action.
void BackCompatibilityManager::SurvivorModeCheckIfGameIsUpdated(const std::filesystem::path& runFile,
                                                                const std::function<void()>& hardReset) {
    Migrations::SurvivorModeCheckIfGameIsUpdated(runFile, hardReset);
}
