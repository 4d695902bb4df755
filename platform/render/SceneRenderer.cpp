#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Visual.h"

namespace eng {

void SceneRenderer::Draw(Engine& engine, const Camera& camera, Painter& painter) {
    struct Item {
        Visual* visual;
        float depth;
        size_t sequence;
    };
    std::vector<Item> items;
    size_t seq = 0;
    for (Visual* v : engine.FindObjectsOfType<Visual>()) {
        if (!v->enabled()) continue;
        const ScreenPoint p = camera.WorldToScreen(v->object().transform.position());
        items.push_back({v, p.depth, seq++});
    }
    // Stable order: band, then far to near, then creation order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.visual->order != b.visual->order) return a.visual->order < b.visual->order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    const WorldPainter wp(painter, camera);
    for (const Item& item : items) item.visual->Draw(wp);
}

}  // namespace eng
