// The store's cost: one commit of a long-played install's store, a frame
// with no change, and the disk traffic of whole autoplayed levels (from the
// store's own counters, not a guess).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchAutoplay.h"
#include "bench/BenchBoot.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = FreshBenchFolder(name);
    std::filesystem::create_directories(dir);
    return dir;
}

// The key set an autoplay of 1,000 levels leaves (72 keys, 1.4 KB): onboarding
// flags, the win-rate tracker, board entries of eleven levels, wallets,
// prices and level counters, with values of that size.
void FillLongPlayedStore(eng::KeyValueStore& store) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15}) store.SetInt("FTUE" + std::to_string(n), 1);
    for (int i = 0; i < 10; ++i) {
        store.SetInt("level_" + std::to_string(i) + "_attempts", 1);
        store.SetInt("level_" + std::to_string(i) + "_wins", i % 4 != 3);
    }
    for (int level = 1; level <= 11; ++level) {
        store.SetString("Top" + std::to_string(level) + "_1", "Top1_" + std::to_string(level % 6));
        if (level % 2) store.SetInt("Top" + std::to_string(level) + "_Spinner", 1);
    }
    for (const char* flag : {"BonusSpinnerEventFlag", "CoinMultiplierEventFlag", "CollectionNewSpinner", "ConsecutiveLose",
                             "FTUEFirstIS", "FirstFail", "MissionFirstTime", "MissionSkipEventFlag",
                             "ScrapUpgradeShouldLoad", "SkillExperimentStartLevel", "SpawnCostFirst",
                             "SpawnSpinnerEventFlag"})
        store.SetInt(flag, 1);
    store.SetString("BaseAppVersion", "1.0.0");
    store.SetString("PlayerActivity_LastLogin", "1/1/2024 12:00:00 AM");
    store.SetInt("CurrentProgressLevel", 10);
    store.SetInt("FTUEFirstEventTriggered", 12);
    store.SetInt("GauntletTotalGems", 231660);
    store.SetInt("LevelNoInfinity", 999);
    store.SetInt("SpawnCost", 11880);
    store.SetInt("Spinner", 10);
    store.SetInt("TotalScraps", 1570140);
    store.SetFloat("TempCoinsFloat", 17246);
    store.SetFloat("TotalCoinsFloat", 52850);
}

void Percentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// One frame's commit after a purchase (wallet, price, board entry changed),
// back to back (argument 0, as headless runs commit) or one a window frame
// (argument: milliseconds between commits, as a player plays). Only the
// Commit() call is timed: what the frame pays.
void BM_CommitLongPlayedStore(benchmark::State& state) {
    const auto gap = std::chrono::milliseconds(state.range(0));
    eng::KeyValueStore store;
    store.Open(FreshFolder("store-commit") / "settings.store");
    store.DeferSaves(true);
    FillLongPlayedStore(store);
    store.Commit();
    std::vector<double> micros;
    float coins = 0;
    const eng::StorageCounters before = eng::Counters();
    for (auto _ : state) {
        store.SetFloat("TotalCoinsFloat", coins += 1);
        store.SetInt("SpawnCost", static_cast<int32_t>(coins));
        store.SetString("Top1_1", "Top1_" + std::to_string(static_cast<int>(coins) % 6));
        const auto t0 = Clock::now();
        store.Commit();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        if (gap.count() > 0) std::this_thread::sleep_for(gap);
    }
    Percentiles(state, micros);
    const double n = static_cast<double>(state.iterations());
    state.counters["keys"] = static_cast<double>(store.Entries().size());
    state.counters["fsyncs_per_commit"] = static_cast<double>(eng::Counters().fsyncs - before.fsyncs) / n;
    state.counters["renames_per_commit"] = static_cast<double>(eng::Counters().renames - before.renames) / n;
}
BENCHMARK(BM_CommitLongPlayedStore)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_CommitLongPlayedStore)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The end of a frame that changed nothing.
void BM_CommitWithoutChange(benchmark::State& state) {
    eng::KeyValueStore store;
    store.Open(FreshFolder("store-idle") / "settings.store");
    FillLongPlayedStore(store);
    store.Commit();
    const size_t writes = eng::Counters().writes;
    for (auto _ : state) benchmark::DoNotOptimize(store.Commit());
    state.counters["writes"] = static_cast<double>(eng::Counters().writes - writes);
}
BENCHMARK(BM_CommitWithoutChange);

// Whole autoplayed levels through the real game: disk operations per level,
// over levels 1 to 200 as bench_autoplay plays them (the later levels buy and
// merge more a level than the first fifty).
void BM_AutoplayStoreTraffic(benchmark::State& state) {
    constexpr int kLevels = 200;
    double levels = 0, fsyncs = 0, writes = 0, commits = 0;
    for (auto _ : state) {
        std::string error;
        BenchAutoplay session(FreshFolder("store-autoplay"), error);
        if (!error.empty()) state.SkipWithError(error.c_str());
        GameApp& app = session.app();
        std::vector<LevelRecord> records;
        const eng::StorageCounters before = eng::Counters();
        const size_t commitsBefore = app.store().SaveCount();
        if (!session.Play(kLevels, records, error)) state.SkipWithError(error.c_str());
        fsyncs += static_cast<double>(eng::Counters().fsyncs - before.fsyncs);
        writes += static_cast<double>(eng::Counters().writes - before.writes);
        commits += static_cast<double>(app.store().SaveCount() - commitsBefore);
        levels += static_cast<double>(records.size());
    }
    state.counters["fsyncs_per_level"] = fsyncs / levels;
    state.counters["file_writes_per_level"] = writes / levels;
    state.counters["store_commits_per_level"] = commits / levels;
}
BENCHMARK(BM_AutoplayStoreTraffic)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
