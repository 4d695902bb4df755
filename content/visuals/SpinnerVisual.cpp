/*
 * Animates and paints a spinning top on the world plane. ApplyTemplate sets the look and the
 * signed speed, Update advances the angle and the squash timer, and Draw combines them with the
 * object's transform into one centre and radius. Draw then hands these to the three helpers, which
 * paint over one another, so their order decides what stays visible: shadow, blades, body, number.
 */
#include "content/visuals/SpinnerVisual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/SpinnerCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

void SpinnerVisual::ApplyTemplate(const SpinnerTemplate& t, bool enemy) {
    radius = t.radius;
    blades = t.blades;
    levelNumber = t.level;
    primary = t.primary;
    secondary = t.secondary;
    hostile = enemy;
    // Bigger tops turn a little slower, which reads as heavier.
    spinDegreesPerSecond = 620.0f - 8.0f * static_cast<float>(std::min(t.level, 40));
    // Level 10 turns at 540 degrees per second, and levels from 40 up hold at 300. Enemies get the
    // same speed with the sign flipped, so they turn the other way.
    if (enemy) spinDegreesPerSecond = -spinDegreesPerSecond;
}

void SpinnerVisual::Update() {
    const float dt = engine().time.deltaTime;
    // The pulse runs down before the pause check, so a top that is standing still can finish its
    // squash.
    squashTime_ = std::max(0.0f, squashTime_ - dt);
    if (paused && *paused) return;
    // fmod keeps the sign, so the angle stays between -360 and 360 and is negative for a top
    // turning backwards. The wrap stops the float from growing and losing precision.
    angle_ = std::fmod(angle_ + spinDegreesPerSecond * dt, 360.0f);
}

void SpinnerVisual::DrawBlades(const eng::WorldPainter& wp, eng::Vec3 c, float r) const {
    // One blade: a swept wedge from the ring out past the rim, in (x, z).
    const std::array<eng::Vec2, 5> blade{{{0.40f * r, -0.20f * r},
                                          {0.98f * r, -0.30f * r},
                                          {1.12f * r, -0.02f * r},
                                          {1.0f * r, 0.16f * r},
                                          {0.40f * r, 0.22f * r}}};
    // A strip in the secondary colour along one long side of the blade, laid over its face.
    const std::array<eng::Vec2, 4> edge{{{0.55f * r, 0.10f * r},
                                         {1.0f * r, 0.07f * r},
                                         {1.0f * r, 0.16f * r},
                                         {0.55f * r, 0.22f * r}}};
    std::array<eng::Vec2, 5> outline = blade;
    // Scaling is about the top's centre, not the blade's own middle, so the ink shows mostly at
    // the outer end. The inner end is covered by the body.
    for (eng::Vec2& p : outline) p = p * 1.08f;
    const eng::Color ink = eng::Color::Rgb(0x111827);
    const eng::Color face = primary.Scaled(0.85f);
    const float step = 360.0f / static_cast<float>(blades);
    for (int k = 0; k < blades; ++k) {
        const float yaw = angle_ + step * static_cast<float>(k);
        wp.FillFlatPolygon(c, outline, yaw, ink);
        wp.FillFlatPolygon(c, blade, yaw, face);
        wp.FillFlatPolygon(c, edge, yaw, secondary);
    }
}

// Each disc covers the middle of the one before it, so the visible rings are what the smaller
// discs leave uncovered. Reordering the calls would hide parts.
void SpinnerVisual::DrawBody(const eng::WorldPainter& wp, eng::Vec3 c, float r) const {
    wp.FillFlatCircle(c, r * 0.74f, eng::Color::Rgb(0x111827), 36);
    wp.FillFlatCircle(c, r * 0.68f, secondary.Scaled(0.9f), 36);
    if (hostile) {
        // The spikes start at 0.62 r, on the ring, and reach 0.92 r, beyond the dark rim at 0.74
        // r. They turn backwards at half speed. When angle_ wraps by 360 they jump by 180 degrees,
        // which is four spacings of 45, so the wrap does not show.
        const std::array<eng::Vec2, 3> spike{{{0.62f * r, -0.12f * r}, {0.92f * r, 0}, {0.62f * r, 0.12f * r}}};
        for (int k = 0; k < 8; ++k)
            wp.FillFlatPolygon(c, spike, -angle_ * 0.5f + 45.0f * static_cast<float>(k), eng::Color::Rgb(0x1f1f1f));
    }
    wp.FillFlatCircle(c, r * 0.56f, primary.Scaled(0.7f), 32);
    wp.FillFlatCircle(c, r * 0.50f, primary, 32);
    // Level bands of five get an extra gold ring from level 16 on.
    if (levelNumber > 15) wp.StrokeFlatCircle(c, r * 0.62f, r * 0.06f, eng::Color::Rgb(0xfacc15), 36);
    // The hub is a plain disc, so this off-centre highlight is what makes its rotation visible.
    const float rad = angle_ * eng::kDeg2Rad;
    const eng::Vec3 glint = c + eng::Vec3{std::cos(rad) * r * 0.22f, 0, std::sin(rad) * r * 0.22f};
    wp.FillFlatCircle(glint, r * 0.09f, eng::Color::Rgb(0xffffff, 170), 12);
}

void SpinnerVisual::DrawLevel(const eng::WorldPainter& wp, eng::Vec3 c, float r) const {
    const eng::ScreenPoint p = wp.Project(c);
    if (p.behind) return;
    // The number follows the top's size on screen, but the limits keep it readable when far away
    // and contained when close.
    const float px = std::clamp(wp.Scale(c) * r * 0.9f, 18.0f, 48.0f);
    const eng::Color fill = hostile ? eng::Color::Rgb(0xffe4e6) : eng::Color::Rgb(0xffffff);
    wp.painter().DrawText(std::to_string(levelNumber), p.position, px, fill,
                          {eng::HAlign::Center, eng::VAlign::Middle}, eng::Color::Rgb(0x111827), px * 0.12f);
}

void SpinnerVisual::Draw(const eng::WorldPainter& wp) {
    const eng::Transform& t = object().transform;
    eng::Vec3 pos = t.position();
    // The model node carries the look's own motion: the celebration's bounce,
    // a refused merge's shake.
    if (model) pos += model->transform.localPosition;
    // The sine runs from 0 to pi over the pulse: the factor is 1 at the start, 1.22 with 0.11 s
    // left, and 1 again at the end, so the size does not jump.
    const float pulse = squashTime_ > 0 ? 1.0f + 0.22f * std::sin(eng::kPi * (1.0f - squashTime_ / kSquashSeconds)) : 1.0f;
    const float r = radius * t.lossyScale().x * pulse;
    // Lift drives the shadow alone. The 0.35 for a dragged top is not added to the centre c below,
    // so dragging changes the shadow and not the drawn height.
    const float lift = std::max(0.0f, pos.y) + (lifted_ ? 0.35f : 0.0f);
    // The shadow stays on the floor and softens as the top rises.
    const eng::Vec3 ground{pos.x + 0.06f + lift * 0.2f, 0, pos.z - 0.10f - lift * 0.3f};
    // On the floor the alpha is 110, at a lift of 0.35 it is 96, and from a lift of 2 it stays at
    // 30.
    const uint8_t shade = static_cast<uint8_t>(std::clamp(110.0f - lift * 40.0f, 30.0f, 110.0f));
    wp.FillFlatCircle(ground, r * (1.08f + lift * 0.1f), eng::Color::Rgb(0x000000, shade), 28);
    const eng::Vec3 c{pos.x, std::max(0.0f, pos.y), pos.z};
    DrawBlades(wp, c, r);
    DrawBody(wp, c, r);
    if (showLevel) DrawLevel(wp, c, r);
}
