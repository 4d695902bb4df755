/*
 * Settles the options and the recording header before a game exists. A script that starts with a
 * header rewrites the options and moves the data folder, and a requested recording then takes its
 * seed, clock and files from those same options. The replay step has to come first, because the
 * snapshot reads the folder it laid out.
 */
#include "app/SessionStart.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolder.h"

namespace {

// The recording's clock starts on a whole second, so the header's text
// brings back the very same clock.
std::string WholeSecondNow() {
    eng::Device device;
    const eng::DateTime now = device.NowUtc();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

}  // namespace

bool SessionStart::Prepare(Options& options, std::string& error) {
    if (!options.scriptFile.empty()) {
        std::ifstream script(options.scriptFile);
        if (!script) {
            error = "cannot read the script " + options.scriptFile;
            return false;
        }
        // A plain script gives no header and leaves `error` empty, so it passes through with the
        // options unchanged. `error` must therefore be empty on entry.
        if (auto replay = RecordingHeader::Read(script, error)) {
            replay->ApplyTo(options);
            folder_ = std::make_unique<RunFolder>(options.dataDir, "spinners-replay-");
            options.dataDir = folder_->path.string();
            if (!replay->PrepareFolder(folder_->path, error)) return false;
        } else if (!error.empty()) {
            return false;
        }
    }
    if (options.recordFile.empty()) return true;
    // Written back to the options too, so the game and the header share one clock.
    if (options.startClock.empty()) options.startClock = WholeSecondNow();
    recording_.seed = options.seed;
    recording_.clock = options.startClock;
    recording_.window = !options.headless || options.asWindow;
#ifdef NDEBUG
    recording_.debug = options.debug;
#else
    recording_.debug = true;  // the tools are always on here; a replay in an optimised build needs them too
#endif
    recording_.contentDir = options.contentDir;
    recording_.files =
        RecordingHeader::Snapshot(options.dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(options.dataDir));
    return true;
}
