/*
 * Supplies skill pictures as draw callbacks, along with a matching card colour for each skill. Of
 * picks one of three file-local painters, while Lock and Hand return lambdas that capture nothing.
 * No state is kept, so a returned Draw can be stored and run on every paint. Shapes take their
 * size from the shorter side of the rectangle, which keeps their proportions when it is not
 * square.
 */
#include "scenes/ui/SkillIcons.h"

#include <array>
#include <cmath>

#include "platform/render/Painter.h"

namespace {

constexpr eng::Color kWhite = eng::Color::Rgb(0xffffff);

void Snowflake(eng::Painter& g, eng::Rect r) {
    const eng::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.42f;
    // Six arms at 60 degree steps make the full turn.
    for (int k = 0; k < 6; ++k) {
        const float a = 60.0f * static_cast<float>(k) * eng::kDeg2Rad;
        const eng::Vec2 d{std::cos(a), std::sin(a)};
        g.Line(c, c + d * s, 5, kWhite);
        const eng::Vec2 m = c + d * (s * 0.6f);
        const eng::Vec2 n{-d.y, d.x};
        // Since d and n are perpendicular unit vectors, the twigs leave the arm at 45 degrees.
        // They start at 0.6 of its length and end 0.82 along and 0.22 aside, about 0.85 from the
        // centre, so they stay inside the arm's tip.
        g.Line(m, m + (d + n) * (s * 0.22f), 3, kWhite);
        g.Line(m, m + (d - n) * (s * 0.22f), 3, kWhite);
    }
    g.FillCircle(c, s * 0.14f, kWhite);
}

void Cross(eng::Painter& g, eng::Rect r) {
    const eng::Vec2 c = r.Center();
    // Both are half sizes: a shorter side of 100 gives s = 36 and t = 13.68, so each bar is 72
    // long and about 27 thick.
    const float s = std::min(r.w, r.h) * 0.36f, t = s * 0.38f;
    g.FillRoundedRect({c.x - s, c.y - t, 2 * s, 2 * t}, t * 0.4f, kWhite);
    g.FillRoundedRect({c.x - t, c.y - s, 2 * t, 2 * s}, t * 0.4f, kWhite);
}

void Flame(eng::Painter& g, eng::Rect r) {
    const eng::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.42f;
    const std::array<eng::Vec2, 6> outer{{{c.x, c.y - s}, {c.x + s * 0.6f, c.y - s * 0.05f}, {c.x + s * 0.5f, c.y + s * 0.6f},
                                          {c.x, c.y + s * 0.85f}, {c.x - s * 0.5f, c.y + s * 0.6f},
                                          {c.x - s * 0.6f, c.y - s * 0.05f}}};
    g.FillPolygon(outer, eng::Color::Rgb(0xfde047));
    g.FillEllipse({c.x, c.y + s * 0.35f}, s * 0.28f, s * 0.38f, kWhite);
}

}  // namespace

namespace SkillIcons {

Draw Of(SkillTypes type) {
    switch (type) {
        case SkillTypes::freeze: return Snowflake;
        case SkillTypes::heal: return Cross;
        case SkillTypes::frenzy: return Flame;
    }
    // Reached just for a value outside the listed enumerators. The switch has no default label, so
    // compilers can warn when a new skill is added without a case.
    return Snowflake;
}

eng::Color CardColor(SkillTypes type) {
    switch (type) {
        case SkillTypes::freeze: return eng::Color::Rgb(0x38bdf8);
        case SkillTypes::heal: return eng::Color::Rgb(0x22c55e);
        case SkillTypes::frenzy: return eng::Color::Rgb(0xef4444);
    }
    // The same fallback as in Of: the freeze colour goes with the snowflake.
    return eng::Color::Rgb(0x38bdf8);
}

Draw Lock() {
    return [](eng::Painter& g, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = std::min(r.w, r.h) * 0.3f;
        // The ring goes first because the body, painted next, hides its lower part and leaves an
        // arch showing.
        g.StrokeCircle({c.x, c.y - s * 0.45f}, s * 0.62f, s * 0.22f, eng::Color::Rgb(0xcbd5e1));
        g.FillRoundedRect({c.x - s, c.y - s * 0.2f, 2 * s, 1.4f * s}, s * 0.25f, eng::Color::Rgb(0xcbd5e1));
        g.FillCircle({c.x, c.y + s * 0.45f}, s * 0.2f, eng::Color::Rgb(0x334155));
    };
}

Draw Hand() {
    return [](eng::Painter& g, eng::Rect r) {
        // The hand is laid out in tenths of the shorter side. From the tip the palm reaches down
        // 8.8 units, and with the 0.5 start and 0.35 outline that makes 9.65, so it fits in ten.
        const float u = std::min(r.w, r.h) / 10.0f;
        const eng::Vec2 tip{r.x + r.w * 0.5f, r.y + u * 0.5f};
        const eng::Color skin = eng::Color::Rgb(0xfde2c4), ink = eng::Color::Rgb(0x1c1630);
        // Finger, then palm, outlined by drawing each shape a little larger in ink first.
        for (int pass = 0; pass < 2; ++pass) {
            // One pass lays the ink of both shapes before any skin is painted. Outlining finger
            // and palm one after the other would leave an ink line across the place where they
            // join.
            const float o = pass == 0 ? u * 0.35f : 0;
            const eng::Color c = pass == 0 ? ink : skin;
            g.FillRoundedRect({tip.x - u - o, tip.y - o, 2 * u + 2 * o, 5 * u + 2 * o}, u + o, c);
            g.FillRoundedRect({tip.x - 2.6f * u - o, tip.y + 3.6f * u - o, 5.4f * u + 2 * o, 5.2f * u + 2 * o}, 1.6f * u + o, c);
        }
    };
}

}  // namespace SkillIcons
