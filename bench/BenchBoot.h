#pragma once
// Shared by the benchmarks: a fresh data folder and a headless game booted to
// the first frame of its main scene.
#include <filesystem>
#include <string>

#include "app/GameApp.h"

inline std::filesystem::path FreshBenchFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("spinners-bench-" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

// The boot's test-group wait is simulated time: it costs frames, not seconds.
inline bool BootToMainScene(GameApp& app, const std::filesystem::path& dir) {
    Options options;
    options.headless = true;
    options.dataDir = dir.string();
    std::string error;
    if (!app.Init(options, error)) return false;
    for (int i = 0; i < 600 && app.engine().activeSceneIndex() != 1; ++i) app.Frame();
    app.Frame();  // the main scene's first frame
    return app.engine().activeSceneIndex() == 1;
}
