#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/NativeHandles.h"
#include "platform/render/Painter.h"
#include "platform/render/ViewTransform.h"

namespace eng {

// Painter over a 2D renderer. Shapes are tessellated in output pixels with
// feathered edges; the reference area is fitted to the renderer's output and
// letterboxed. With a null renderer every call does nothing (text is still
// measured). `pixels`, when given, returns the image a software renderer
// draws into (or null): the canvas then writes its shapes there itself.
class Canvas final : public Painter {
public:
    explicit Canvas(NativeRenderer* renderer, std::function<NativeSurface*()> pixels = {});
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Refits to the current output size, fills the bars with `letterbox` and
    // the reference area with `background`, and resets the clip stack.
    void BeginFrame(Color background, Color letterbox = {0, 0, 0, 255});
    const ViewTransform& View() const;
    Vec2 OutputSize() const;  // output pixels
    // The pixels drawn so far, as an RGB PNG written atomically.
    bool SaveScreenshotPng(const std::string& path);
    std::optional<Color> ReadPixel(int x, int y);  // output pixels
    // Sends the geometry batched so far to the renderer; before presenting.
    void Flush();
    // Calls to the renderer that draw (geometry batches, rectangles, text
    // images) since the canvas was made.
    uint64_t DrawCalls() const;
    // The renderer lost what the cached base holds (or the texture itself):
    // the next DrawCachedBase draws it again.
    void ForgetCachedBase(bool textureLost);

    void FillRect(Rect rect, Color color) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void StrokeCircle(Vec2 center, float radius, float width, Color color) override;
    void FillEllipse(Vec2 center, float radiusX, float radiusY, Color color) override;
    void FillPolygon(std::span<const Vec2> points, Color color) override;
    void FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) override;
    void FillTriangles(std::span<const ColoredVertex> vertices) override;
    void Line(Vec2 a, Vec2 b, float width, Color color) override;
    void FillRadial(Vec2 center, float radius, float fraction, float startDegrees, Color color,
                    bool clockwise = true) override;
    void DrawText(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align = {},
                  Color outlineColor = {0, 0, 0, 255}, float outlineWidth = 0.0f) override;
    Vec2 MeasureText(std::string_view text, float pixelSize) override;
    void DrawCachedBase(std::span<const uint64_t> key, const std::function<void()>& draw) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

private:
    // Band of `width` along a closed convex outline in output pixels.
    void FillBand(std::span<const Vec2> outline, float width, Color color);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
