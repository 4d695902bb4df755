#pragma once
#include <functional>
#include <memory>

#include "platform/render/Canvas.h"
#include "platform/render/NativeHandles.h"
#include "platform/render/RenderTarget.h"

namespace eng {

// A render target drawn with a Canvas over a native renderer. `release`
// frees the renderer and whatever it draws into; it runs after the canvas
// (and its cached textures) are gone.
class CanvasTarget : public RenderTarget {
public:
    struct Backend {
        NativeRenderer* renderer = nullptr;
        std::function<void()> release;
        bool presents = false;  // EndFrame shows the frame on screen
        // The image a software renderer draws into, for the canvas to write
        // its shapes straight into (empty, or null returned: through the renderer).
        std::function<NativeSurface*()> pixels;
    };

    explicit CanvasTarget(Backend backend);
    ~CanvasTarget() override;
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    Painter& BeginFrame(Color background) override;
    void EndFrame() override;
    Painter& GetPainter() override { return *canvas_; }
    bool SaveScreenshotPng(const std::string& path) override { return canvas_->SaveScreenshotPng(path); }
    std::optional<Color> ReadPixel(int x, int y) override { return canvas_->ReadPixel(x, y); }
    Vec2 OutputSize() const override { return canvas_->OutputSize(); }
    ViewTransform View() const override { return canvas_->View(); }
    bool IsValid() const override { return backend_.renderer != nullptr; }
    uint64_t DrawCalls() const override { return canvas_->DrawCalls(); }
    void ForgetCachedBase(bool textureLost) { canvas_->ForgetCachedBase(textureLost); }

private:
    Backend backend_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace eng
