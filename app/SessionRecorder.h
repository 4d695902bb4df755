#pragma once
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/InputListener.h"
#include "platform/core/Input.h"

class GameApp;
struct RecordingHeader;
namespace eng {
class Object;
}

// Writes a session as a driver script that replays it to the same state:
// the header (RecordingHeader), then every input with `step N` between. A
// press and release on one button becomes `tap NAME`, a press on a player
// slot released on another `drag FROM TO`, placed so the release falls on
// the frame it fell on; any other press stays raw `pointer` events. Moves
// with no press held change nothing and are left out. Commands the driver
// took as typed (`ad`, `clock`, `set`, `load`, `background`, ...) are
// written as typed. Each line is flushed as it is written, so a session cut
// short by a crash keeps its inputs up to the crash.
//
// The replay's timing matches only if each frame carried at most one event;
// the window feeds events one a frame while recording.
class SessionRecorder : public InputListener {
public:
    explicit SessionRecorder(GameApp& app);
    bool Open(const std::string& path, const RecordingHeader& header, std::string& error);

    void Pointer(const eng::PointerEvent& event) override;
    void Focus(bool focused) override;
    void Back() override;
    void FrameDone() override;
    // While muted (a driver command running that is written as typed), the
    // recorder hears neither inputs nor frames.
    void SetMuted(bool muted) { muted_ = muted; }
    // A command replayed as typed; it advances `frames` frames.
    void Command(const std::string& line, int frames);
    // The last lines: the state the session ended in (as a comment), `state`
    // and `quit` (or `kill`).
    void Finish(const std::string& stateJson, bool killed);

private:
    struct Raw {
        long long frame;
        eng::PointerEvent event;
    };
    struct Gesture {
        std::string button;  // the button a `tap` would press, or empty
        int slot = -1;       // the player slot a `drag` would start from, or -1
        const eng::Object* target = nullptr;
        std::vector<Raw> raw;
    };
    void Emit(long long firstFrame, const std::string& line, int frames);
    void EmitRaw(const Raw& r);
    void FlushGestureRaw();
    void EndGesture(const Raw& up);
    std::string ButtonAt(eng::Vec2 position, const eng::Object*& target) const;
    int SlotAt(eng::Vec2 position) const;

    GameApp& app_;
    std::ofstream out_;
    long long frame_ = 0;        // frames heard
    long long scriptFrame_ = 0;  // frames the script written so far advances
    bool muted_ = false;
    bool finished_ = false;
    std::optional<Gesture> gesture_;
};
