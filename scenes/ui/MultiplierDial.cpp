/*
 * Draws the level-end dial as a half ring of filled fans around a point near the bottom of its
 * rectangle. Add creates the touchable image and a pivot child, then installs the closure made by
 * Draw, which reads the pivot's z angle at every draw, so turning the pivot moves the needle. Both
 * the zones and the needle pass through Along, so they share one angle convention and line up.
 */
#include "scenes/ui/MultiplierDial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UiImage.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiStyle.h"

namespace MultiplierDial {
namespace {

struct Zone {
    float from, to;  // degrees, from > to
    int multiple;
    eng::Color color;
};
// Bounds match the multiplier's zones; the swing spans 80 to -80 degrees.
const Zone kZones[] = {{80, 32, 2, eng::UiStyle::kBlue},
                       {32, -14, 3, eng::UiStyle::kGreen},
                       {-14, -57, 4, eng::UiStyle::kOrange},
                       {-57, -80, 5, eng::UiStyle::kRed}};

// A lighter shade for the inner band, so the ring reads as chunky.
eng::Color Lighter(eng::Color c) {
    // Moves a channel 35% of the way to 255, so 100 becomes 154 and 255 stays 255; the result
    // cannot overflow a byte.
    auto up = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * 0.35f); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

// Zero degrees points up and positive angles turn left, since screen y grows downwards. Sine and
// cosine repeat, so 300 degrees lands on the same point as -60.
eng::Vec2 Along(eng::Vec2 centre, float degrees, float radius) {
    const float a = degrees * eng::kDeg2Rad;
    return {centre.x - std::sin(a) * radius, centre.y - std::cos(a) * radius};
}

// The arc gets one segment per 6 degrees, and at least two: 80 to 32 gives 8 segments, so 10
// points with the centre. The step count relies on from being greater than to.
void Wedge(eng::Painter& p, eng::Vec2 centre, float from, float to, float radius, eng::Color color) {
    std::vector<eng::Vec2> points{centre};
    const int steps = std::max(2, static_cast<int>((from - to) / 6));
    for (int i = 0; i <= steps; ++i) points.push_back(Along(centre, from + (to - from) * i / steps, radius));
    p.FillPolygon(points, color);
}

void Needle(eng::Painter& p, eng::Vec2 centre, float angle, float length, float width) {
    const eng::Vec2 tip = Along(centre, angle, length);
    const eng::Vec2 left = Along(centre, angle + 90, width), right = Along(centre, angle - 90, width);
    // The ink triangle is slightly larger than the white one and is filled first, which leaves an
    // outline around the needle.
    const std::vector<eng::Vec2> ink{Along(centre, angle, length + 6), Along(centre, angle + 90, width + 4),
                                     Along(centre, angle - 90, width + 4)};
    p.FillPolygon(ink, eng::UiStyle::kInk);
    const std::vector<eng::Vec2> body{tip, left, right};
    p.FillPolygon(body, eng::Color::Rgb(0xFFFFFF));
    p.FillCircle(centre, width * 1.6f, eng::UiStyle::kInk);
    p.FillCircle(centre, width * 1.1f, eng::UiStyle::kGold);
}

}  // namespace

// A null pivot gives a dial without a needle. The closure keeps the raw pointer, so the pivot must
// live as long as the dial is drawn.
Icons::Draw Draw(const eng::Object* pivot) {
    return [pivot](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h - 14};
        const float radius = std::min(r.w * 0.5f, r.h) - 16;
        // Painted from the outside in: the dark rim, the zones, their lighter inner bands, then
        // the panel-coloured hub. Another order would cover the smaller fans.
        Wedge(p, centre, 86, -86, radius + 8, eng::UiStyle::kInk);
        for (const Zone& z : kZones) {
            Wedge(p, centre, z.from, z.to, radius, z.color);
            Wedge(p, centre, z.from, z.to, radius * 0.62f, Lighter(z.color));
        }
        Wedge(p, centre, 86, -86, radius * 0.42f, eng::UiStyle::kPanel);
        // The needle under the labels: the multiple it points at stays readable.
        if (pivot) Needle(p, centre, pivot->transform.localEulerAngles.z, radius * 0.95f, radius * 0.07f);
        for (const Zone& z : kZones) {
            const float mid = (z.from + z.to) * 0.5f;
            p.DrawText("x" + std::to_string(z.multiple), Along(centre, mid, radius * 0.72f), radius * 0.2f,
                       eng::Color::Rgb(0xFFFFFF), {eng::HAlign::Center, eng::VAlign::Middle}, eng::UiStyle::kInk,
                       3);
        }
    };
}

Parts Add(eng::Scene& scene, eng::Object& parent, const UiFactory::Place& place) {
    auto& dial = UiFactory::Image(scene, parent, "startRotBtnImg", place, {0, 0, 0, 0});
    dial.shape = eng::UiImage::Shape::None;
    dial.raycastTarget = true;
    // The offset of -14 matches the centre used in Draw; change both together.
    eng::Object& pivot = UiFactory::Node(scene, dial.object(), "arrowAnchor", {{0.5f, 1}, {8, 8}, {0, -14}});
    dial.customDraw = Draw(&pivot);
    return {dial, pivot};
}

}  // namespace MultiplierDial
