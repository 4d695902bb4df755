/*
 * Keeps a badge above a moving object for a limited time and paints it in screen space. LateUpdate
 * counts the time down and either moves the badge to its target or deactivates it. Draw projects
 * that position and picks one of two pictures by kind.
 */
#include "content/visuals/StateIconVisual.h"

#include <array>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

void StateIconVisual::LateUpdate() {
    remaining -= engine().time.deltaTime;
    // A missing or destroyed target ends the icon at once, whatever time is left.
    if (!follow || follow->destroyed() || remaining <= 0) {
        // Dropping the pointer means a reused icon must be given a new target, along with new
        // time, before it is activated.
        follow = nullptr;
        object().SetActive(false);
        return;
    }
    object().transform.SetPosition(follow->transform.position() + eng::Vec3{0, height, 0});
}

void StateIconVisual::Draw(const eng::WorldPainter& wp) {
    const eng::ScreenPoint p = wp.Project(object().transform.position());
    if (p.behind) return;
    eng::Painter& g = wp.painter();
    // A fixed size that is not multiplied by the camera scale, so the badge does not shrink with
    // distance.
    const float r = 17.0f;
    // Any kind other than 0 draws the flame.
    const bool freeze = kind == 0;
    g.FillCircle(p.position, r + 2.5f, eng::Color::Rgb(0x0f172a, 220));
    g.FillCircle(p.position, r, eng::Color::Rgb(freeze ? 0x0ea5e9 : 0xdc2626));
    if (freeze) {
        for (int k = 0; k < 3; ++k) {
            // Three full diameters at 90, 150 and 210 degrees make six arms.
            const float a = (60.0f * static_cast<float>(k) + 90.0f) * eng::kDeg2Rad;
            const eng::Vec2 d{std::cos(a) * r * 0.7f, std::sin(a) * r * 0.7f};
            g.Line(p.position - d, p.position + d, 3.0f, eng::Color::Rgb(0xf0f9ff));
        }
        g.FillCircle(p.position, 3.0f, eng::Color::Rgb(0xf0f9ff));
        return;
    }
    const eng::Vec2 c = p.position;
    const std::array<eng::Vec2, 5> flame{{{c.x, c.y - r * 0.75f}, {c.x + r * 0.45f, c.y},
                                          {c.x + r * 0.25f, c.y + r * 0.55f}, {c.x - r * 0.25f, c.y + r * 0.55f},
                                          {c.x - r * 0.45f, c.y}}};
    g.FillPolygon(flame, eng::Color::Rgb(0xfbbf24));
    g.FillCircle({c.x, c.y + r * 0.2f}, r * 0.22f, eng::Color::Rgb(0xfef3c7));
}
