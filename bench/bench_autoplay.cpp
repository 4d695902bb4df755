// Autoplay speed: whole levels (merge phase, fight, level-end panel, scene
// reload) played through the headless driver, single core, no drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayRunner.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "bench/BenchBoot.h"

namespace {

using Clock = std::chrono::steady_clock;

// Levels per iteration: 1 to 200, the span the balance report covers (the
// later levels field more and stronger fighters than the first fifty).
constexpr int kLevels = 200;

void BM_AutoplayLevels(benchmark::State& state) {
    double levels = 0, wall = 0, gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = FreshBenchFolder("autoplay");
        Options options;
        options.headless = true;
        options.dataDir = dir.string();
        options.seed = 1;
        state.ResumeTiming();
        const auto t0 = Clock::now();
        GameApp app;
        std::string error;
        if (!app.Init(options, error)) state.SkipWithError(error.c_str());
        std::ostringstream sink;
        HeadlessDriver driver(app, sink);
        AutoplayRunner runner(app, driver, sink);
        std::vector<LevelRecord> records;
        if (!runner.Play(kLevels, records, error)) state.SkipWithError(error.c_str());
        gameSeconds += app.engine().time.time;
        driver.Execute("quit");
        wall += std::chrono::duration<double>(Clock::now() - t0).count();
        levels += static_cast<double>(records.size());
    }
    state.counters["levels_per_s"] = levels / wall;
    state.counters["game_s_per_wall_s"] = gameSeconds / wall;
    state.counters["levels"] = levels / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayLevels)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
