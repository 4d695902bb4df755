/*
 * Builds a health bar as a child of the fighter and links its fill node, whose x scale holds the
 * health share.
 */
#include "arena/HealthBarBuilder.h"

#include "arena/HealthBarVisual.h"
#include "arena/HealthBar.h"
#include "platform/core/Scene.h"

HealthBar& HealthBarBuilder::Add(eng::Object& fighter, float height, float width) {
    eng::Scene& scene = *fighter.scene();
    eng::Object& bar = scene.CreateObject("healthBar", &fighter);
    bar.transform.localPosition = {0, height, 0};
    eng::Object& fill = scene.CreateObject("fill", &bar);
    auto& health = bar.AddComponent<HealthBar>();
    health.fillParent = &fill;
    // The visual looks up the HealthBar on its own object, so both belong on the bar node.
    bar.AddComponent<HealthBarVisual>().width = width;
    return health;
}
