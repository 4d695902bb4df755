#pragma once
#include "content/BossCatalog.h"
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Visual.h"

// A boss seen from above: a large armoured shell with `bodySides` corners, a
// glowing core, and its attacking parts on arms (hammers, blades or spike
// balls). Each arm is the object of an attacking part and its reach in world
// units, so what is drawn is where the parts hit.
class BossVisual : public eng::Visual {
public:
    float radius = 1.0f;
    int bodySides = 6;
    eng::Color primary = eng::Color::Rgb(0xf97316);
    eng::Color secondary = eng::Color::Rgb(0xfde68a);
    BossAttackKind attackKind = BossAttackKind::hammer;
    float attackSize = 0.5f;
    struct Arm {
        const eng::Object* part = nullptr;
        float reach = 0;
    };
    std::vector<Arm> arms;

    void ApplyTemplate(const BossTemplate& t);
    void Update() override;
    void Draw(const eng::WorldPainter& wp) override;

private:
    void DrawShell(const eng::WorldPainter& wp, eng::Vec3 c) const;
    void DrawPart(const eng::WorldPainter& wp, eng::Vec3 c, eng::Vec3 at) const;
    float shellAngle_ = 0;
};
