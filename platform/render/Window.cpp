/*
 * Keeps the concrete window types out of the interface: only these factories need to know the
 * desktop and headless classes.
 */
#include "platform/render/Window.h"

#include "platform/render/DesktopWindow.h"
#include "platform/render/HeadlessWindow.h"

namespace eng {

std::unique_ptr<Window> Window::CreateDesktop(const WindowOptions& options) { return DesktopWindow::Create(options); }

std::unique_ptr<Window> Window::CreateHeadless(int width, int height) {
    return std::make_unique<HeadlessWindow>(width, height);
}

}  // namespace eng
