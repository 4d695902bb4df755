/*
 * Turns each draw call into a Call record, so UI tests can check what was painted, and in which
 * order, without a screen. The overrides reduce their arguments to a bounding rect, a colour and
 * optional text, and pass them to Add, which appends to calls. Clip changes go into the same list,
 * so a test can see which shapes lie between "clip" and "unclip". Arguments without a name, such
 * as those next to the rect in the rounded shapes, are not recorded.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/render/Painter.h"

// Painter that records what is drawn; text is measured as 0.5 em per byte
// wide and 1.25 em tall.
class RecordingPainter : public eng::Painter {
public:
    struct Call {
        std::string op;
        eng::Rect rect;  // shape bounds, or the text's top-left in x, y
        eng::Color color;
        std::string text;
        // The font size for "text", the filled fraction for "radial" and 0 for the other ops.
        float size = 0;
    };
    std::vector<Call> calls;

    std::vector<std::string> Ops() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.op);
        return out;
    }

    void Add(std::string op, eng::Rect r, eng::Color c, std::string text = "", float size = 0) {
        calls.push_back({std::move(op), r, c, std::move(text), size});
    }

    void FillRect(eng::Rect r, eng::Color c) override { Add("rect", r, c); }
    void FillRoundedRect(eng::Rect r, float, eng::Color c) override { Add("rrect", r, c); }
    void StrokeRoundedRect(eng::Rect r, float, float, eng::Color c) override { Add("stroke", r, c); }
    // Stores the bounding square: centre (10, 10) with radius 4 becomes {6, 6, 8, 8}.
    void FillCircle(eng::Vec2 p, float rad, eng::Color c) override {
        Add("circle", {p.x - rad, p.y - rad, 2 * rad, 2 * rad}, c);
    }
    void StrokeCircle(eng::Vec2 p, float rad, float, eng::Color c) override {
        Add("ring", {p.x - rad, p.y - rad, 2 * rad, 2 * rad}, c);
    }
    void FillEllipse(eng::Vec2 p, float rx, float ry, eng::Color c) override {
        Add("ellipse", {p.x - rx, p.y - ry, 2 * rx, 2 * ry}, c);
    }
    // Only the colour is kept; the points are dropped and the rect stays empty, as it does for
    // triangles and lines.
    void FillPolygon(std::span<const eng::Vec2>, eng::Color c) override { Add("polygon", {}, c); }
    void FillTriangles(std::span<const eng::ColoredVertex>) override { Add("triangles", {}, {}); }
    void Line(eng::Vec2, eng::Vec2, float, eng::Color c) override { Add("line", {}, c); }
    void FillRadial(eng::Vec2 p, float rad, float fraction, float, eng::Color c, bool) override {
        Add("radial", {p.x - rad, p.y - rad, 2 * rad, 2 * rad}, c, "", fraction);
    }
    // The view is copied into a string, because its characters need not outlive the call.
    void DrawText(std::string_view text, eng::Vec2 p, float size, eng::Color c, eng::TextAlign, eng::Color,
                  float) override {
        Add("text", {p.x, p.y, 0, 0}, c, std::string(text), size);
    }
    // Four bytes at size 20 measure 40 by 25. Counting bytes makes a two-byte UTF-8 character
    // twice as wide as an ASCII one.
    eng::Vec2 MeasureText(std::string_view text, float size) override {
        return {0.5f * size * static_cast<float>(text.size()), 1.25f * size};
    }
    void PushClip(eng::Rect r) override { Add("clip", r, {}); }
    void PopClip() override { Add("unclip", {}, {}); }
};
