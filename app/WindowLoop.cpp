#include "app/WindowLoop.h"

#include <chrono>
#include <deque>
#include <memory>
#include <thread>

#include "app/DebugPanel.h"
#include "app/GameApp.h"
#include "app/SessionRecorder.h"
#include "app/StateReport.h"
#include "platform/core/Log.h"
#include "platform/render/Window.h"

namespace {

// Long stalls (a dragged window, a debugger) must not become one huge step.
constexpr float kMaxFrameSeconds = 0.1f;

void Apply(GameApp& app, DebugPanel* panel, const eng::InputEvent& e) {
    using K = eng::InputEvent::Kind;
    switch (e.kind) {
        case K::PointerDown: app.QueuePointer({eng::PointerEvent::Type::Down, e.position}); break;
        case K::PointerMove: app.QueuePointer({eng::PointerEvent::Type::Move, e.position}); break;
        case K::PointerUp: app.QueuePointer({eng::PointerEvent::Type::Up, e.position}); break;
        case K::FocusLost: app.SetFocus(false); break;
        case K::FocusGained: app.SetFocus(true); break;
        case K::Key:
            if (panel) panel->Key(e);
            break;
        case K::Back: app.QueueBack(); break;
        case K::Quit: break;
    }
}

// The window's events, handed to the game. While a session is recorded,
// one a frame (a run of moves counts as its last one), so the driver's
// one-event-a-frame commands replay it frame for frame.
class EventFeed {
public:
    EventFeed(bool oneAFrame, DebugPanel* panel) : oneAFrame_(oneAFrame), panel_(panel) {}
    // False once the window was closed.
    bool Pump(GameApp& app, eng::Window& window) {
        for (const eng::InputEvent& e : window.PollEvents()) {
            if (e.kind == eng::InputEvent::Kind::Quit) return false;
            // Keys are the panel's, not the game's: at once, never queued.
            if (!oneAFrame_ || e.kind == eng::InputEvent::Kind::Key) {
                Apply(app, panel_, e);
                continue;
            }
            const bool move = e.kind == eng::InputEvent::Kind::PointerMove;
            if (move && !pending_.empty() && pending_.back().kind == eng::InputEvent::Kind::PointerMove)
                pending_.back() = e;
            else
                pending_.push_back(e);
        }
        if (oneAFrame_ && !pending_.empty()) {
            Apply(app, panel_, pending_.front());
            pending_.pop_front();
        }
        return true;
    }

private:
    bool oneAFrame_;
    DebugPanel* panel_;
    std::deque<eng::InputEvent> pending_;
};

}  // namespace

int WindowLoop::Run(GameApp& app) {
    auto window = eng::Window::CreateDesktop();
    if (!window) {
        eng::Log::Error("No window could be opened; try --headless");
        return 1;
    }
    SessionRecorder* recorder = app.recorder();
    std::unique_ptr<DebugPanel> panel;
    if (app.debugTools()) panel = std::make_unique<DebugPanel>(app);
    EventFeed feed(recorder != nullptr, panel.get());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (feed.Pump(app, *window)) {
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > kMaxFrameSeconds) dt = kMaxFrameSeconds;
        // A recorded session steps the frames the driver steps, so its
        // replay is the same game (the game slows down on a slow machine).
        app.Frame(recorder ? GameApp::kFrameSeconds : dt);
        app.Render(window->Target());
        // Without vsync, hold roughly the target frame rate.
        const auto frameEnd = now + std::chrono::microseconds(1000000 / 60);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    if (recorder) recorder->Finish(StateReport::Build(app).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), false);
    app.Shutdown();
    return 0;
}
