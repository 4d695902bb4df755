#pragma once
#include <gtest/gtest.h>

#include "support/MainSceneFixture.h"

#include <memory>

#include "scenes/EnemySideBuilder.h"
#include "scenes/EnvironmentBuilder.h"
#include "main_mode/SpinnerFactory.h"
#include "arena/EnvironmentManager.h"
#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/EnemyLineups.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

// The real engine with the persistent arena and the enemy side's survivors,
// and a minimal main scene (GameManager plus the scene's enemy objects).
class EnemySideFixture : public MainSceneFixture {
protected:
    void SetUp() override { SetUpScenes(7); }

    // Loads the main scene for `levelIndex` with `boardLevels` on the board;
    // the level start's own enemies are cleared away unless kept, so a test
    // can place enemies on an empty enemy side.
    void LoadMain(int levelIndex, std::initializer_list<int> boardLevels = {}, bool keepLevelEnemies = false) {
        GameSettings::LevelNoInfinity.Set(levelIndex);
        engine_.LoadSceneNow(1);
        int slot = 0;
        for (int level : boardLevels) {
            const eng::Vec3 at = EnvironmentManager::instance()->playerGridPositions[static_cast<size_t>(slot++)]->object().transform.position();
            gm().players.push_back(&SpinnerFactory::CreatePlayer(level - 1, at, gm().playerSpinnerParent));
        }
        Frames(1);
        if (!keepLevelEnemies) ClearLevelEnemies();
    }
    // The scene's first frame starts the level: GameManager fills the enemy
    // side from the board as it stands.
    void StartLevel(int levelIndex, std::initializer_list<int> boardLevels = {}) {
        LoadMain(levelIndex, boardLevels, true);
    }
    nlohmann::json Enemies() const { return EnemyLineups::DescribeEnemies(); }
};
