#pragma once
#include <memory>
#include <string>

#include "app/RecordingHeader.h"
#include "app/RunFolder.h"

struct Options;

// What a recording or a replay fixes before the game starts. A script that
// begins with a recording header is a replay: its seed, clock and services
// apply, and it plays on a new temporary folder (or an empty --data-dir)
// laid out as the recorded one was. With --record, the header of the new
// recording is taken now, before the game opens its data folder.
class SessionStart {
public:
    // False with `error` set when the script cannot be read, its header is
    // malformed, or the replay's folder cannot be prepared.
    bool Prepare(Options& options, std::string& error);
    const RecordingHeader& recording() const { return recording_; }

private:
    RecordingHeader recording_;
    std::unique_ptr<RunFolder> folder_;
};
