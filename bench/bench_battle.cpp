// Cost of a fight: a full board (12 spinners) against 7 enemies, headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "bench/BenchBoot.h"
#include "main_mode/SpinnerFactory.h"
#include "arena/EnvironmentManager.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "arena/SpawnPoint.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

bool Boot(GameApp& app, const std::string& name) { return BootToMainScene(app, FreshBenchFolder(name)); }

// A fresh main scene with 12 level-2 spinners against 7 enemies of levels
// 1..7, fight started.
bool SetUpFight(GameApp& app) {
    app.engine().LoadSceneNow(1);
    app.Frame();
    GameManager* gm = GameManager::instance();
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!gm || !env) return false;
    const std::vector<CharacterBase*> levelEnemies = gm->enemies;
    for (CharacterBase* e : levelEnemies) app.engine().Destroy(&e->object());
    gm->enemies.clear();
    for (PlayerSpinner* p : std::vector<PlayerSpinner*>(gm->players)) app.engine().Destroy(&p->object());
    gm->players.clear();
    for (SpawnPoint* slot : env->playerGridPositions) slot->ResetSpawnPoint();
    for (int i = 0; i < 12; ++i)
        gm->players.push_back(&SpinnerFactory::CreatePlayer(1, env->playerGridPositions[static_cast<size_t>(i)]->object().transform.position(),
                                                            gm->playerSpinnerParent));
    for (int i = 0; i < 7; ++i)
        gm->enemies.push_back(&SpinnerFactory::CreateEnemy(i, env->enemyGridPositions[static_cast<size_t>(i)]->object().transform.position(),
                                                           gm->playerSpinnerParent));
    app.Frame();
    gm->StartFight();
    return gm->fightStartedBool;
}

bool FightOn() {
    const GameManager* gm = GameManager::instance();
    return gm && !gm->fightEndedBool;
}

// Game seconds simulated per wall second, one whole fight (at most 60 game
// seconds) per iteration, no drawing.
void BM_FightSimulatedSecondsPerWallSecond(benchmark::State& state) {
    GameApp app;
    if (!Boot(app, "battle")) state.SkipWithError("boot failed");
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!SetUpFight(app)) state.SkipWithError("fight set-up failed");
        state.ResumeTiming();
        const auto t0 = Clock::now();
        int frames = 0;
        for (; frames < 3600 && FightOn(); ++frames) app.Frame(kFrame);
        wallSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        gameSeconds += frames * static_cast<double>(kFrame);
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["fight_game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightSimulatedSecondsPerWallSecond)->Unit(benchmark::kMillisecond);

// One frame of the fight drawn by the software renderer, split into the
// physics steps, the rest of the frame's logic and the drawing (means, us).
void BM_FightFrameCostSplit(benchmark::State& state) {
    GameApp app;
    if (!Boot(app, "battle-split")) state.SkipWithError("boot failed");
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    double physics = 0;
    app.engine().SetPhysicsStep([world, &physics](float dt) {
        const auto t0 = Clock::now();
        world->Step(dt);
        physics += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    });
    auto window = eng::Window::CreateHeadless();
    double frame = 0, drawing = 0;
    int frames = 0;
    if (!SetUpFight(app)) state.SkipWithError("fight set-up failed");
    for (auto _ : state) {
        if (!FightOn() || frames % 900 == 899) {
            state.PauseTiming();
            SetUpFight(app);
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        app.Frame(kFrame);
        const auto t1 = Clock::now();
        app.Render(window->Target());
        const auto t2 = Clock::now();
        frame += std::chrono::duration<double, std::micro>(t1 - t0).count();
        drawing += std::chrono::duration<double, std::micro>(t2 - t1).count();
        ++frames;
    }
    const double n = frames > 0 ? frames : 1;
    state.counters["physics_us"] = physics / n;
    state.counters["logic_us"] = (frame - physics) / n;
    state.counters["drawing_us"] = drawing / n;
}
BENCHMARK(BM_FightFrameCostSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
