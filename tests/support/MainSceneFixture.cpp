/*
 * Builds a repeatable two-scene world for tests. Setup resets global state, binds services and
 * loads only the boot scene; a test then loads scene 1, which creates the GameManager that the
 * enemy helpers reach through its static instance.
 */
#include "support/MainSceneFixture.h"

#include <vector>

#include "scenes/EnemySideBuilder.h"
#include "scenes/EnvironmentBuilder.h"
#include "arena/EnvironmentManager.h"
#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "main_mode/CharacterBase.h"
#include "main_mode/GameManager.h"
#include "arena/SpawnPoint.h"
#include "platform/core/Log.h"

void MainSceneFixture::SetUpScenes(uint64_t seed) {
    eng::Log::Clear();
    SettingsStore::Get().DeleteAll();
    GameRandom::Seed(seed);
    audio_ = eng::CreateAudioService(false);
    // Bind gets raw pointers while the fixture keeps ownership, so TearDown unbinds before the
    // members are destroyed.
    GameServices::Bind(&device_, audio_.get(), {});
    physics_.Install(engine_);
    engine_.RegisterScene(0, "Boot", [this](eng::Scene& s) {
        // Marked persistent so the arena outlives the switch to scene 1.
        engine_.DontDestroyOnLoad(EnvironmentBuilder::Build(s));
        EnemySideBuilder::AddSurvivors(s);
    });
    engine_.RegisterScene(1, "Main", [](eng::Scene& s) {
        s.CreateObject("GameManager").AddComponent<GameManager>();
        EnemySideBuilder::AddSceneObjects(s);
    });
    engine_.LoadSceneNow(0);
}

void MainSceneFixture::TearDown() { GameServices::Unbind(); }

void MainSceneFixture::ClearLevelEnemies() {
    const std::vector<CharacterBase*> levelEnemies = gm().enemies;  // destroying edits the roster
    for (CharacterBase* enemy : levelEnemies) engine_.Destroy(&enemy->object());
    // Drops any entries the destroy calls left, so no pointer to a destroyed enemy stays in the
    // roster.
    gm().enemies.clear();
    for (auto* list : {&EnvironmentManager::instance()->enemyGridPositions,
                       &EnvironmentManager::instance()->bossGridPositions})
        for (SpawnPoint* slot : *list) slot->ResetSpawnPoint();
}

void MainSceneFixture::Frames(int n) {
    // Fixed steps: Frames(60) advances about one second; zero or less runs nothing.
    for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
}

GameManager& MainSceneFixture::gm() { return *GameManager::instance(); }
