// Autoplay speed: whole levels (merge phase, fight, level-end panel, scene
// reload) played through the headless driver, single core, no drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchAutoplay.h"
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
        state.ResumeTiming();
        const auto t0 = Clock::now();
        std::string error;
        std::vector<LevelRecord> records;
        {
            BenchAutoplay session(dir, error);
            if (!error.empty() || !session.Play(kLevels, records, error)) state.SkipWithError(error.c_str());
            gameSeconds += session.app().engine().time.time;
        }  // the orderly exit is timed too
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
