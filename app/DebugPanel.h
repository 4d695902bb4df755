#pragma once
#include <string>

#include "platform/render/InputEvent.h"

class GameApp;
namespace eng {
class Painter;
}

// The window's debug panel: F1 shows or hides it over the game; while it is
// shown it lists the readings (DebugCheats::Info) and its cheat keys run the
// driver's `debug` cheats, which a recording writes as typed.
class DebugPanel {
public:
    explicit DebugPanel(GameApp& app);
    ~DebugPanel();
    void Key(const eng::InputEvent& key);

private:
    void Run(const std::string& command);
    void Draw(eng::Painter& painter);

    GameApp& app_;
    bool shown_ = false;
    std::string lastResult_;
};
