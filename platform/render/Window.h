#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/InputEvent.h"
#include "platform/render/RenderTarget.h"

namespace eng {

struct WindowOptions {
    std::string title = "Spinners";
    int width = 540;   // logical size; shrunk to fit a smaller screen
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

// The desktop window with its event pump, or its headless stand-in.
class Window {
public:
    virtual ~Window() = default;

    // Events since the last call, oldest first.
    virtual std::vector<InputEvent> PollEvents() = 0;
    virtual RenderTarget& Target() = 0;
    virtual bool IsHeadless() const = 0;
    // What draws the frames, for logs and benchmarks ("software", "opengl
    // (Mesa ...)", ...).
    virtual std::string Renderer() const { return "software"; }

    // A real window; without a display it falls back to the offscreen video
    // driver. nullptr (and a logged error) when no window can be made.
    static std::unique_ptr<Window> CreateDesktop(const WindowOptions& options = {});
    // No window: an offscreen image of this size and no events of its own.
    static std::unique_ptr<Window> CreateHeadless(int width = 540, int height = 960);
};

}  // namespace eng
