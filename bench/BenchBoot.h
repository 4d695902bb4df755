#pragma once
// Shared by the benchmarks: a fresh data folder and a headless game booted to
// the first frame of its main scene.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameApp.h"

// A new, empty folder under the temporary directory, unique to this process
// and call (two runs at once never share one), removed when the process ends.
inline std::filesystem::path FreshBenchFolder(const std::string& name) {
    static std::vector<std::filesystem::path> made;
    static const bool cleanupInstalled = [] {
        atexit([] {
            std::error_code ignored;
            for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
        });
        return true;
    }();
    (void)cleanupInstalled;
    std::string pattern = (std::filesystem::temp_directory_path() / ("spinners-bench-" + name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    made.emplace_back(pattern);
    return made.back();
}

// The boot's test-group wait is simulated time: it costs frames, not seconds.
inline bool BootToMainScene(GameApp& app, const std::filesystem::path& dir) {
    if (dir.empty()) return false;
    Options options;
    options.headless = true;
    options.dataDir = dir.string();
    std::string error;
    if (!app.Init(options, error)) return false;
    for (int i = 0; i < 600 && app.engine().activeSceneIndex() != 1; ++i) app.Frame();
    app.Frame();  // the main scene's first frame
    return app.engine().activeSceneIndex() == 1;
}
