#pragma once
// Shared by the benchmarks: one autoplay session on a new headless game, the
// policy's output thrown away.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayRunner.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"

class BenchAutoplay {
public:
    // Boots a headless game with seed 1 on `dir` (empty: it failed, see error).
    BenchAutoplay(const std::filesystem::path& dir, std::string& error) {
        Options options;
        options.headless = true;
        options.dataDir = dir.string();
        options.seed = 1;
        if (!app_.Init(options, error)) return;
        driver_ = std::make_unique<HeadlessDriver>(app_, sink_);
        runner_ = std::make_unique<AutoplayRunner>(app_, *driver_, sink_);
    }
    ~BenchAutoplay() {
        if (driver_) driver_->Execute("quit");
    }
    bool Play(int levels, std::vector<LevelRecord>& records, std::string& error) {
        return runner_ && runner_->Play(levels, records, error);
    }
    GameApp& app() { return app_; }

private:
    GameApp app_;
    std::ostringstream sink_;
    std::unique_ptr<HeadlessDriver> driver_;
    std::unique_ptr<AutoplayRunner> runner_;
};
