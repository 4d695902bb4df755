#pragma once
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameApp;
namespace eng {
class Window;
}

// Runs the game from commands, one a line (see docs/driver.md). Each failed
// command prints one "error:" line and the run goes on.
class HeadlessDriver {
public:
    HeadlessDriver(GameApp& app, std::ostream& out);
    ~HeadlessDriver();
    // Runs until `quit`, `kill` or the end of input. Returns the exit code:
    // 0 when every command succeeded.
    int Run(std::istream& in);
    // Runs one line; false when it failed (the error is already printed).
    bool Execute(const std::string& line);
    bool finished() const { return finished_; }
    bool anyFailed() const { return anyFailed_; }

private:
    using Args = std::vector<std::string>;
    using Handler = std::function<bool(const Args&)>;
    void RegisterCommands();
    void RegisterInputCommands();
    void RegisterWorldCommands();
    void RegisterStoreCommands();
    void RegisterHoldCommands();
    bool Fail(const std::string& message);

    bool Tap(const Args& a);
    bool Drag(const Args& a);
    bool Pointer(const Args& a);
    // press NAME / release NAME: the two halves of a tap, a frame each;
    // hold NAME S: press, S seconds of game time, release.
    bool Press(const Args& a);
    bool Release(const Args& a);
    bool Hold(const Args& a);
    bool Ad(const Args& a);
    // `where NAME` / `where slot N`: the reference-pixel point a tap or a drag
    // would press, for scripts that drive the window with real input.
    bool Where(const Args& a);
    // `ad load-delay S`: unscaled seconds an advert that loads ahead (the
    // app-open format) takes to load.
    bool AdLoadDelay(const Args& a);
    static constexpr double kMaxAdLoadSeconds = 600;
    // `notify event S`: the event teaser's reminder, due in S seconds.
    bool Notify(const Args& a);
    static constexpr double kMaxEventReminderSeconds = 365 * 86400.0;
    bool Clock(const Args& a);
    bool Set(const Args& a);
    bool Screenshot(const Args& a);
    bool Debug(const Args& a);
    void Quit();

    GameApp& app_;
    std::unique_ptr<eng::Window> offscreen_;  // kept: fonts and caches live with it
    std::ostream& out_;
    std::map<std::string, Handler> commands_;
    std::map<std::string, eng::Vec2> heldAt_;  // where each pressed name went down
    bool finished_ = false;
    bool anyFailed_ = false;
};
