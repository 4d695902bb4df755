#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/ViewTransform.h"

namespace eng {

// Something a frame is drawn into: a window or an offscreen image.
// A frame is BeginFrame, drawing through the painter, then EndFrame.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    // Clears to `background` (the letterbox bars stay black) and returns the
    // painter for this frame.
    virtual Painter& BeginFrame(Color background) = 0;
    // Shows the frame (window) or finishes it (offscreen).
    virtual void EndFrame() = 0;
    virtual Painter& GetPainter() = 0;

    // Writes the frame drawn since BeginFrame as a PNG (atomically). On a
    // window, call it before EndFrame: a presented frame is gone.
    virtual bool SaveScreenshotPng(const std::string& path) = 0;
    virtual std::optional<Color> ReadPixel(int x, int y) = 0;  // output pixels

    virtual Vec2 OutputSize() const = 0;      // output pixels
    virtual ViewTransform View() const = 0;   // reference -> output pixels
    virtual bool IsValid() const = 0;         // false: drawing does nothing
    // Draw calls sent to the renderer since the target was made (a measure
    // for the benchmarks).
    virtual uint64_t DrawCalls() const { return 0; }
};

}  // namespace eng
