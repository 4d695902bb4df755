/*
 * Draws a boss flat on the ground plane in layers, from the shadow up to the glowing core. The
 * template sets its size, colours and kind of weapon, while the arms are filled in separately and
 * followed through their objects' current positions. Update only turns the shell; the weapons take
 * their direction from where their parts stand.
 */
#include "content/visuals/BossVisual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace {

// The first corner lies on the +x axis and the rest follow in equal steps, 60 degrees apart for
// six sides. Polygons of different radius therefore line up corner to corner.
std::vector<eng::Vec2> RegularPolygon(int sides, float r) {
    std::vector<eng::Vec2> points;
    for (int k = 0; k < sides; ++k) {
        const float a = 2.0f * eng::kPi * static_cast<float>(k) / static_cast<float>(sides);
        points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return points;
}

// Yaw (degrees) that turns the polygon's +x axis towards `dir` on the ground.
float YawTowards(eng::Vec3 dir) { return -std::atan2(dir.z, dir.x) / eng::kDeg2Rad; }

}  // namespace

void BossVisual::ApplyTemplate(const BossTemplate& t) {
    radius = t.radius;
    bodySides = t.bodySides;
    primary = t.primary;
    secondary = t.secondary;
    attackKind = t.attackKind;
    attackSize = t.attackSize;
}

// At 20 degrees per second of game time a full turn takes 18 seconds. The wrap keeps the angle
// small, so it does not lose float precision in a long fight.
void BossVisual::Update() { shellAngle_ = std::fmod(shellAngle_ + 20.0f * engine().time.deltaTime, 360.0f); }

void BossVisual::DrawShell(const eng::WorldPainter& wp, eng::Vec3 c) const {
    const auto outer = RegularPolygon(bodySides, radius);
    const auto inner = RegularPolygon(bodySides, radius * 0.82f);
    wp.FillFlatPolygon(c, outer, shellAngle_, eng::Color::Rgb(0x111827));
    wp.FillFlatPolygon(c, inner, shellAngle_, primary.Scaled(0.75f));
    wp.FillFlatCircle(c, radius * 0.62f, primary, 40);
    // Rivets on the shell's corners read as armour at a glance.
    for (const eng::Vec2& p : RegularPolygon(bodySides, radius * 0.72f)) {
        const float a = shellAngle_ * eng::kDeg2Rad;
        // This has to be the same turn that FillFlatPolygon gives the shell, or the rivets would
        // slide off its corners. At 90 degrees the point {1, 0} lands on x 0, z -1, the same
        // direction of turn that YawTowards assumes.
        const eng::Vec3 at = c + eng::Vec3{p.x * std::cos(a) + p.y * std::sin(a), 0, -p.x * std::sin(a) + p.y * std::cos(a)};
        wp.FillFlatCircle(at, radius * 0.07f, secondary, 10);
    }
    wp.FillFlatCircle(c, radius * 0.36f, eng::Color::Rgb(0x1f2937), 32);
    wp.FillFlatCircle(c, radius * 0.26f, secondary, 28);
    wp.FillFlatCircle(c, radius * 0.12f, eng::Color::Rgb(0xef4444), 16);
}

void BossVisual::DrawPart(const eng::WorldPainter& wp, eng::Vec3 c, eng::Vec3 at) const {
    const eng::Vec3 dir = at - c;
    const float yaw = YawTowards(dir);
    const float len = dir.Length();
    // The weapon shapes are written in half sizes, with +x pointing outwards along the arm.
    const float s = attackSize * 0.5f;
    // The arm from the shell to the part.
    const std::array<eng::Vec2, 4> arm{{{0, -0.08f}, {len, -0.08f}, {len, 0.08f}, {0, 0.08f}}};
    wp.FillFlatPolygon(c, arm, yaw, eng::Color::Rgb(0x374151));
    const eng::Color dark = primary.Scaled(0.5f);
    switch (attackKind) {
        case BossAttackKind::hammer: {
            // The head is wider across the arm than along it: an attackSize of 0.5 gives s = 0.25
            // and a head 0.35 long and 0.65 wide. The face is smaller by 0.15 s on each side,
            // which leaves a dark rim.
            const std::array<eng::Vec2, 4> head{{{-s * 0.7f, -s * 1.3f}, {s * 0.7f, -s * 1.3f}, {s * 0.7f, s * 1.3f}, {-s * 0.7f, s * 1.3f}}};
            wp.FillFlatPolygon(at, head, yaw, eng::Color::Rgb(0x111827));
            const std::array<eng::Vec2, 4> face{{{-s * 0.55f, -s * 1.15f}, {s * 0.55f, -s * 1.15f}, {s * 0.55f, s * 1.15f}, {-s * 0.55f, s * 1.15f}}};
            wp.FillFlatPolygon(at, face, yaw, secondary);
            break;
        }
        case BossAttackKind::blade: {
            const std::array<eng::Vec2, 4> blade{{{-s * 0.4f, -s * 0.5f}, {s * 1.5f, -s * 0.1f}, {s * 1.2f, s * 0.7f}, {-s * 0.4f, s * 0.5f}}};
            wp.FillFlatPolygon(at, blade, yaw, dark);
            const std::array<eng::Vec2, 3> edge{{{0, s * 0.3f}, {s * 1.2f, s * 0.7f}, {s * 1.4f, s * 0.2f}}};
            wp.FillFlatPolygon(at, edge, yaw, secondary);
            break;
        }
        case BossAttackKind::spike: {
            const std::array<eng::Vec2, 3> spike{{{s * 0.6f, -s * 0.25f}, {s * 1.35f, 0}, {s * 0.6f, s * 0.25f}}};
            // Eight spikes 45 degrees apart make the full circle. They are drawn before the discs
            // because their bases start at 0.6 s, under the disc of 0.75 s, so only the tips out
            // to 1.35 s show.
            for (int k = 0; k < 8; ++k) wp.FillFlatPolygon(at, spike, yaw + 45.0f * static_cast<float>(k), eng::Color::Rgb(0x111827));
            wp.FillFlatCircle(at, s * 0.75f, dark, 20);
            wp.FillFlatCircle(at, s * 0.45f, secondary, 16);
            break;
        }
    }
}

void BossVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Vec3 pos = object().transform.position();
    const eng::Vec3 c{pos.x, 0, pos.z};
    float reach = radius;
    // The shadow covers the longest arm with its weapon: a reach of 1.4 and an attackSize of 0.5
    // give 1.7. With no arms it falls back to the shell's radius.
    for (const Arm& arm : arms) reach = std::max(reach, arm.reach + attackSize * 0.6f);
    wp.FillFlatCircle({c.x + 0.1f, 0, c.z - 0.15f}, reach * 1.02f, eng::Color::Rgb(0x000000, 70), 40);
    wp.StrokeFlatCircle(c, radius * 1.12f, 0.07f, eng::Color::Rgb(0xef4444, 200), 48);
    for (const Arm& arm : arms) {
        const eng::Vec3 at = arm.part->transform.position();
        DrawPart(wp, c, {at.x, 0, at.z});
    }
    // The shell comes last because the arms start at the boss's centre and their inner ends must
    // be hidden.
    DrawShell(wp, c);
}
