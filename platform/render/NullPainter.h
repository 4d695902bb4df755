#pragma once
#include "platform/render/FontLibrary.h"
#include "platform/render/Painter.h"

namespace eng {

// Painter that draws nothing, for runs that skip rendering. Text is measured
// with the real font, so layout matches a drawn run.
class NullPainter final : public Painter {
public:
    void FillRect(Rect, Color) override {}
    void FillRoundedRect(Rect, float, Color) override {}
    void StrokeRoundedRect(Rect, float, float, Color) override {}
    void FillCircle(Vec2, float, Color) override {}
    void StrokeCircle(Vec2, float, float, Color) override {}
    void FillEllipse(Vec2, float, float, Color) override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}
    void FillTriangles(std::span<const ColoredVertex>) override {}
    void Line(Vec2, Vec2, float, Color) override {}
    void FillRadial(Vec2, float, float, float, Color, bool = true) override {}
    void DrawText(std::string_view, Vec2, float, Color, TextAlign = {}, Color = {0, 0, 0, 255}, float = 0.0f) override {}
    Vec2 MeasureText(std::string_view text, float pixelSize) override { return fonts_.Measure(text, pixelSize); }
    void PushClip(Rect) override {}
    void PopClip() override {}

private:
    FontLibrary fonts_;
};

}  // namespace eng
