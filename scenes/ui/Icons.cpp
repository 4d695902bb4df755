/*
 * Paints the interface's icons as vector shapes: the public functions return callbacks that draw
 * into whatever rectangle they are given. Shapes are centred and scaled from the shorter side, so
 * an icon keeps its proportions in a wide or tall rectangle. Layers go from back to front, usually
 * a dark silhouette first and the lighter faces over it, so the order of the paint calls matters.
 * The callbacks hold no state beyond a copied flag and can be reused at different sizes.
 */
#include "scenes/ui/Icons.h"

#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/UiStyle.h"

namespace Icons {
namespace {

constexpr eng::Color kInk = eng::UiStyle::kInk;

// The shorter side, so the icon fits both ways: a 60 by 40 rectangle gives 40.
float Side(eng::Rect r) { return std::min(r.w, r.h); }

// Draws a single diagonal from lower left to upper right. At a side of 100 the ink line is 16 wide
// and the red one 9, which leaves 3.5 of dark edge on either side; the ink has to go first.
void Cross(eng::Painter& p, eng::Rect r) {
    const float s = Side(r) * 0.42f;
    const eng::Vec2 c = r.Center();
    p.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, Side(r) * 0.16f, kInk);
    p.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, Side(r) * 0.09f, eng::UiStyle::kRed);
}

}  // namespace

Draw Coin() {
    return [](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float rad = Side(r) * 0.5f;
        p.FillCircle(c, rad, kInk);
        // The darker disc is shifted down by 8% of the radius, so it shows as a thicker rim below
        // the gold. At a radius of 50 its bottom reaches 47 and the gold's 41, while at the top
        // the gold covers it.
        p.FillCircle({c.x, c.y + rad * 0.08f}, rad * 0.86f, eng::Color::Rgb(0xC98A0B));
        p.FillCircle(c, rad * 0.82f, eng::UiStyle::kGold);
        p.StrokeCircle(c, rad * 0.58f, rad * 0.1f, eng::Color::Rgb(0xE0A912));
        p.FillEllipse({c.x - rad * 0.25f, c.y - rad * 0.3f}, rad * 0.22f, rad * 0.12f, eng::Color::Rgb(0xFFF3B0));
    };
}

Draw Gem() {
    return [](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = Side(r) * 0.5f;
        const std::vector<eng::Vec2> outline{{c.x - s, c.y - s * 0.3f}, {c.x - s * 0.5f, c.y - s * 0.85f},
                                             {c.x + s * 0.5f, c.y - s * 0.85f}, {c.x + s, c.y - s * 0.3f},
                                             {c.x, c.y + s}};
        p.FillPolygon(outline, kInk);
        // Shared by the face and the shine, so that their left corners coincide and the highlight
        // meets the edge exactly.
        const float k = 0.8f;
        const std::vector<eng::Vec2> face{{c.x - s * k, c.y - s * 0.28f}, {c.x - s * 0.42f, c.y - s * 0.7f},
                                          {c.x + s * 0.42f, c.y - s * 0.7f}, {c.x + s * k, c.y - s * 0.28f},
                                          {c.x, c.y + s * 0.78f}};
        p.FillPolygon(face, eng::Color::Rgb(0x36D1F5));
        const std::vector<eng::Vec2> shine{{c.x - s * 0.42f, c.y - s * 0.7f}, {c.x, c.y - s * 0.7f},
                                           {c.x - s * 0.2f, c.y - s * 0.28f}, {c.x - s * k, c.y - s * 0.28f}};
        p.FillPolygon(shine, eng::Color::Rgb(0xB8F2FF));
    };
}

Draw Scrap() {
    return [](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = Side(r) * 0.5f;
        // Eight spokes, 45 degrees apart. All the ink is laid down before any metal, otherwise a
        // later dark spoke would cover parts of its lighter neighbours near the hub.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * eng::kPi / 4.0f;
            const eng::Vec2 d{std::cos(a), std::sin(a)};
            p.Line(c, {c.x + d.x * s, c.y + d.y * s}, s * 0.38f, kInk);
        }
        p.FillCircle(c, s * 0.72f, kInk);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * eng::kPi / 4.0f;
            const eng::Vec2 d{std::cos(a), std::sin(a)};
            // Shorter and thinner than the ink spoke: with s at 50 the widths are 12 and 19, so
            // 3.5 of outline stays on each side.
            p.Line(c, {c.x + d.x * s * 0.88f, c.y + d.y * s * 0.88f}, s * 0.24f, eng::Color::Rgb(0xB8C2D6));
        }
        p.FillCircle(c, s * 0.62f, eng::Color::Rgb(0x98A3BA));
        p.FillCircle(c, s * 0.26f, kInk);
    };
}

Draw Gear() {
    return [](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = Side(r) * 0.42f;
        // Each line runs through the centre and makes two opposite teeth. The angles 0, 60 and 120
        // degrees give all six, and the remaining three passes retrace the same lines.
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * eng::kPi / 3.0f;
            p.Line({c.x - std::cos(a) * s, c.y - std::sin(a) * s}, {c.x + std::cos(a) * s, c.y + std::sin(a) * s},
                   s * 0.42f, eng::Color{255, 255, 255, 255});
        }
        p.FillCircle(c, s * 0.72f, eng::Color{255, 255, 255, 255});
        // The hole is a disc in kBlue and not a real gap, so it looks like one only on a
        // background of that colour.
        p.FillCircle(c, s * 0.32f, eng::UiStyle::kBlue);
    };
}

Draw Speaker(bool crossed) {
    // The flag is copied into the callback, which may run long after this function has returned.
    return [crossed](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = Side(r) * 0.4f;
        const std::vector<eng::Vec2> cone{{c.x - s, c.y - s * 0.35f}, {c.x - s * 0.4f, c.y - s * 0.35f},
                                          {c.x + s * 0.2f, c.y - s}, {c.x + s * 0.2f, c.y + s},
                                          {c.x - s * 0.4f, c.y + s * 0.35f}, {c.x - s, c.y + s * 0.35f}};
        p.FillPolygon(cone, eng::Color{255, 255, 255, 255});
        if (!crossed) {
            // A full ring centred on the cone's wide end. Its left half falls on the cone, white
            // on white, so only the right half is seen, as a sound wave.
            p.StrokeCircle({c.x + s * 0.2f, c.y}, s * 0.55f, s * 0.14f, eng::Color{255, 255, 255, 255});
        } else {
            Cross(p, r);
        }
    };
}

Draw Vibration(bool crossed) {
    return [crossed](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = Side(r) * 0.4f;
        p.FillRoundedRect({c.x - s * 0.45f, c.y - s * 0.85f, s * 0.9f, s * 1.7f}, s * 0.18f,
                          eng::Color{255, 255, 255, 255});
        // The screen sits slightly high in the body: with s at 40 it leaves 10 above and 14 below.
        p.FillRect({c.x - s * 0.3f, c.y - s * 0.6f, s * 0.6f, s * 1.1f}, eng::UiStyle::kBlue);
        for (float side : {-1.0f, 1.0f}) {
            p.Line({c.x + side * s * 0.7f, c.y - s * 0.4f}, {c.x + side * s * 0.7f, c.y + s * 0.4f}, s * 0.14f,
                   eng::Color{255, 255, 255, 255});
        }
        // The stroke goes on last, over the phone and its side bars, which stay visible here; the
        // speaker drops its wave instead.
        if (crossed) Cross(p, r);
    };
}

}  // namespace Icons
