#include "arena/HealthBarVisual.h"

#include <algorithm>

#include "arena/HealthBar.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace {
constexpr float kUpright = 0.85f;  // share of the bar's height drawn as if upright
}  // namespace

void HealthBarVisual::Draw(const eng::WorldPainter& wp) {
    const HealthBar* bar = object().GetComponent<HealthBar>();
    if (!bar) return;
    const eng::Vec3 at = object().transform.position();
    eng::ScreenPoint p = wp.Project(at);
    if (p.behind) return;
    // Over the fighter as the eye sees it: the bar's height above its
    // fighter counts as screen height too, so a camera looking nearly
    // straight down does not lay the bar over the fighter's number.
    if (const eng::Object* fighter = object().parent()) {
        const eng::Vec3 base = fighter->transform.position();
        const eng::ScreenPoint foot = wp.Project(base);
        if (!foot.behind)
            p.position.y = std::min(p.position.y, foot.position.y - (at.y - base.y) * wp.Scale(base) * kUpright);
    }
    // Sized with the perspective, within limits that keep it readable.
    const float k = std::clamp(wp.Scale(at) / 40.0f, 0.6f, 1.6f);
    const float w = width * k, h = height * k;
    const eng::Rect back{p.position.x - w * 0.5f - 2, p.position.y - h * 0.5f - 2, w + 4, h + 4};
    eng::Painter& g = wp.painter();
    g.FillRoundedRect(back, (h + 4) * 0.5f, eng::Color::Rgb(0x0f172a, 220));
    const float filled = w * bar->fill();
    if (filled > 0.5f)
        g.FillRoundedRect({p.position.x - w * 0.5f, p.position.y - h * 0.5f, filled, h}, h * 0.5f, bar->healthSprite);
}
