#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Window.h"

namespace eng {

// The game's window: portrait, resizable, the reference area scaled to fit.
// Mouse input is reported as pointer events in reference pixels.
class DesktopWindow final : public Window {
public:
    static std::unique_ptr<DesktopWindow> Create(const WindowOptions& options);
    ~DesktopWindow() override;

    std::vector<InputEvent> PollEvents() override;
    RenderTarget& Target() override;
    bool IsHeadless() const override { return false; }
    std::string Renderer() const override;
    std::string VideoDriver() const;  // "x11", "wayland", "offscreen", ...

private:
    struct Impl;
    explicit DesktopWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
