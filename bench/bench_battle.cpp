// Cost of a fight: a full board (12 spinners) against 7 enemies, headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "bench/BenchBoot.h"
#include "bench/BenchFight.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

bool Boot(GameApp& app, const std::string& name) { return BootToMainScene(app, FreshBenchFolder(name)); }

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

// Whole fights frame by frame, split into the physics steps, the rest of the
// frame's logic and the drawing by the software renderer (means per frame,
// us). Every frame's logic is timed; every kDrawEvery-th frame is drawn too,
// a sample spread over the whole fight (approach, brawl, fly-outs, end).
void BM_FightFrameCostSplit(benchmark::State& state) {
    constexpr int kDrawEvery = 8;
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
    double frame = 0, drawing = 0, physicsTotal = 0, drawCalls = 0;
    int frames = 0, drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!SetUpFight(app)) state.SkipWithError("fight set-up failed");
        physics = 0;
        state.ResumeTiming();
        double fightFrame = 0;
        for (int f = 0; f < 3600 && FightOn(); ++f, ++frames) {
            const auto t0 = Clock::now();
            app.Frame(kFrame);
            const auto t1 = Clock::now();
            fightFrame += std::chrono::duration<double, std::micro>(t1 - t0).count();
            if (f % kDrawEvery != 0) continue;
            const uint64_t calls0 = window->Target().DrawCalls();
            app.Render(window->Target());
            drawCalls += static_cast<double>(window->Target().DrawCalls() - calls0);
            // $BENCH_FIGHT_SHOT: a PNG of the first fight's frame 96 (mid-brawl), to see what is timed.
            if (const char* shot = std::getenv("BENCH_FIGHT_SHOT"); shot && frames == 96) window->Target().SaveScreenshotPng(shot);
            drawing += std::chrono::duration<double, std::micro>(Clock::now() - t1).count();
            ++drawn;
        }
        frame += fightFrame - physics;
        physicsTotal += physics;
    }
    const double n = frames > 0 ? frames : 1;
    state.counters["physics_us"] = physicsTotal / n;
    state.counters["logic_us"] = frame / n;
    state.counters["drawing_us"] = drawing / (drawn > 0 ? drawn : 1);
    state.counters["draw_calls"] = drawCalls / (drawn > 0 ? drawn : 1);
    state.counters["frames_per_fight"] = n / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightFrameCostSplit)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
