#pragma once
#include "content/BossCatalog.h"
#include "platform/core/Math.h"
#include "platform/render/Visual.h"

class Boss;

// A boss seen from above: a large armoured shell with `bodySides` corners, a
// glowing core, and its attacking parts on arms (hammers, blades or spike
// balls). The parts' positions come from the boss's BossAttack children, so
// what is drawn is where they hit.
class BossVisual : public eng::Visual {
public:
    float radius = 1.0f;
    int bodySides = 6;
    eng::Color primary = eng::Color::Rgb(0xf97316);
    eng::Color secondary = eng::Color::Rgb(0xfde68a);
    BossAttackKind attackKind = BossAttackKind::hammer;
    float attackSize = 0.5f;
    Boss* boss = nullptr;

    void ApplyTemplate(const BossTemplate& t);
    void Update() override;
    void Draw(const eng::WorldPainter& wp) override;

private:
    void DrawShell(const eng::WorldPainter& wp, eng::Vec3 c) const;
    void DrawPart(const eng::WorldPainter& wp, eng::Vec3 c, eng::Vec3 at) const;
    float shellAngle_ = 0;
};
