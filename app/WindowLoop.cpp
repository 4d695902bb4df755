#include "app/WindowLoop.h"

#include <chrono>
#include <thread>

#include "app/GameApp.h"
#include "foundation/AppLifecycle.h"
#include "platform/core/Log.h"
#include "platform/render/Window.h"

namespace {

// Long stalls (a dragged window, a debugger) must not become one huge step.
constexpr float kMaxFrameSeconds = 0.1f;

bool Pump(GameApp& app, eng::Window& window) {
    for (const eng::InputEvent& e : window.PollEvents()) {
        using K = eng::InputEvent::Kind;
        switch (e.kind) {
            case K::Quit: return false;
            case K::PointerDown: app.engine().input.Queue({eng::PointerEvent::Type::Down, e.position}); break;
            case K::PointerMove: app.engine().input.Queue({eng::PointerEvent::Type::Move, e.position}); break;
            case K::PointerUp: app.engine().input.Queue({eng::PointerEvent::Type::Up, e.position}); break;
            case K::FocusLost: AppLifecycle::SetPaused(true); break;
            case K::FocusGained: AppLifecycle::SetPaused(false); break;
            case K::Back: app.engine().input.QueueBack(); break;
        }
    }
    return true;
}

}  // namespace

int WindowLoop::Run(GameApp& app) {
    auto window = eng::Window::CreateDesktop();
    if (!window) {
        eng::Log::Error("No window could be opened; try --headless");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (Pump(app, *window)) {
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > kMaxFrameSeconds) dt = kMaxFrameSeconds;
        app.Frame(dt);
        app.Render(window->Target());
        // Without vsync, hold roughly the target frame rate.
        const auto frameEnd = now + std::chrono::microseconds(1000000 / 60);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    app.Shutdown();
    return 0;
}
