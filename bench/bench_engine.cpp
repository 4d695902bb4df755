// Start-up, idle frame and settings-save costs of the headless game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/BenchBoot.h"
#include "foundation/settings/GameSettings.h"
#include "platform/render/Window.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// Init of the whole game to the first frame of the main scene (the boot's
// 0.3 s test-group wait is simulated time, so it costs frames, not seconds).
void BM_StartupToMainScene(benchmark::State& state) {
    for (auto _ : state) {
        const auto dir = FreshBenchFolder("startup");
        GameApp app;
        if (!BootToMainScene(app, dir)) state.SkipWithError("boot failed");
    }
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);

// One frame of the idle main scene, logic only.
void BM_IdleMainSceneFrame(benchmark::State& state) {
    GameApp app;
    if (!BootToMainScene(app, FreshBenchFolder("idle"))) state.SkipWithError("boot failed");
    for (auto _ : state) app.Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleMainSceneFrame)->Unit(benchmark::kMicrosecond);

// One frame of the idle main scene drawn by the software renderer.
void BM_IdleMainSceneFrameDrawn(benchmark::State& state) {
    GameApp app;
    if (!BootToMainScene(app, FreshBenchFolder("drawn"))) state.SkipWithError("boot failed");
    auto window = eng::Window::CreateHeadless();
    const uint64_t calls0 = window->Target().DrawCalls();
    for (auto _ : state) {
        app.Frame();
        app.Render(window->Target());
    }
    state.counters["draw_calls"] =
        static_cast<double>(window->Target().DrawCalls() - calls0) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleMainSceneFrameDrawn)->Unit(benchmark::kMillisecond);

// A facade setter with its whole-store atomic save, on a store holding as
// many keys as a long-played game (board entries, trackers, flags).
void BM_FacadeSetterWithSave(benchmark::State& state) {
    const auto dir = FreshBenchFolder("store");
    std::filesystem::create_directories(dir);
    eng::KeyValueStore store;
    store.Open(dir / "settings.store");
    for (int i = 0; i < 400; ++i) store.SetString("Top" + std::to_string(i % 50 + 1) + "_" + std::to_string(i), "Top1_3");
    SettingsStore::Bind(&store);
    std::vector<double> micros;
    float coins = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        GameSettings::TotalCoinsFloat.Set(coins += 1);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    SettingsStore::Bind(nullptr);
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["keys"] = static_cast<double>(store.Entries().size());
}
BENCHMARK(BM_FacadeSetterWithSave)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
