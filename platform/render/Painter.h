#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Which point of the text's box `position` names in DrawText.
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
};

struct ColoredVertex {
    Vec2 position;
    Color color;
};

// 2D drawing in reference pixels (540 x 960, origin top-left, y down). The
// implementation maps them to the output. Strokes are centred on the outline
// they follow. Angles are in degrees, 0 pointing right (+x), positive turning
// clockwise on screen.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void FillRect(Rect rect, Color color) = 0;
    virtual void FillRoundedRect(Rect rect, float radius, Color color) = 0;
    virtual void StrokeRoundedRect(Rect rect, float radius, float width, Color color) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    // A ring: the band of `width` centred on the circle of `radius`.
    virtual void StrokeCircle(Vec2 center, float radius, float width, Color color) = 0;
    virtual void FillEllipse(Vec2 center, float radiusX, float radiusY, Color color) = 0;
    // Convex polygon, either winding (drawn as a fan from the first point).
    virtual void FillPolygon(std::span<const Vec2> points, Color color) = 0;
    // The band between two closed convex outlines of as many points, point
    // i of one facing point i of the other (a flat ring in perspective).
    // By default one quad per pair of facing edges.
    virtual void FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color);
    // Independent triangles, three vertices each, colours interpolated
    // (gradients). A trailing incomplete triangle is ignored.
    virtual void FillTriangles(std::span<const ColoredVertex> vertices) = 0;
    virtual void Line(Vec2 a, Vec2 b, float width, Color color) = 0;
    // A pie slice of `fraction` (0..1) of the disc, starting at
    // `startDegrees` and sweeping clockwise (or counter-clockwise): radial
    // fill images, dials and cooldowns.
    virtual void FillRadial(Vec2 center, float radius, float fraction, float startDegrees, Color color,
                            bool clockwise = true) = 0;

    // Draws UTF-8 text with a font of `pixelSize` reference pixels (em
    // size); '\n' starts a new line. With outlineWidth > 0 the glyphs get an
    // outline of that many reference pixels in outlineColor.
    virtual void DrawText(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align = {},
                          Color outlineColor = {0, 0, 0, 255}, float outlineWidth = 0.0f) = 0;
    // Size of DrawText's box (without outline) in reference pixels.
    virtual Vec2 MeasureText(std::string_view text, float pixelSize) = 0;

    // Restricts drawing to `rect` intersected with the current clip; pops
    // must match pushes.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;

    // The bottom of the frame, drawn by `draw` right after BeginFrame, kept
    // as an image while `key` stays the same and reused in place of `draw`
    // (static layers: backdrop, arena floor, board tiles). Painters that
    // cannot keep images, or a call after other drawing, just call `draw`.
    virtual void DrawCachedBase(std::span<const uint64_t> /*key*/, const std::function<void()>& draw) { draw(); }

    // Vertical gradient across `rect`, built on FillTriangles.
    void FillRectGradient(Rect rect, Color top, Color bottom);
};

}  // namespace eng
