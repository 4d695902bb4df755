#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Visual.h"

namespace eng {

namespace {

// Everything a cacheable visual's drawing depends on: the camera (unless
// they all draw in screen space), and which visuals stand where, turned how,
// scaled how. Compared bit for bit.
template <class Items>
std::vector<uint64_t> BaseKey(const Camera* camera, const Items& items, size_t count) {
    std::vector<uint64_t> key;
    const auto add = [&key](Vec3 v) {
        for (float f : {v.x, v.y, v.z}) key.push_back(std::bit_cast<uint32_t>(f));
    };
    if (!camera) {
        key.push_back(~0ull);  // never a float's bits: no full key starts so
    } else {
        add(camera->Pose().position);
        add(camera->Pose().target);
        key.push_back(std::bit_cast<uint32_t>(camera->Pose().fovDegrees));
        key.push_back(std::bit_cast<uint32_t>(camera->Viewport().h));
    }
    for (size_t i = 0; i < count; ++i) {
        const Visual& v = *items[i].visual;
        const Transform& t = v.object().transform;
        key.push_back(v.serial);
        key.push_back(static_cast<uint64_t>(v.order));
        add(t.position());
        add(t.lossyScale());
        key.push_back(std::bit_cast<uint32_t>(t.yaw()));
        add(t.localEulerAngles);
    }
    return key;
}

}  // namespace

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
    size_t cached = 0;
    while (cached < items.size() && items[cached].visual->cacheable) ++cached;
    size_t still = 0;
    while (still < cached && items[still].visual->screenSpace) ++still;
    if (cached > 0) {
        std::vector<uint64_t> key = BaseKey(&camera, items, cached);
        // A base that changed since the last frame (the camera follows a
        // fight) would be redrawn every frame: then only its screen-space
        // lead is kept, and the rest is drawn over it as usual. Pixels are
        // the same either way; this only picks what the one image holds.
        static std::vector<uint64_t> lastKey;
        const bool moving = still > 0 && key != lastKey;
        lastKey = key;
        if (moving) {
            cached = still;
            key = BaseKey(nullptr, items, cached);
        }
        painter.DrawCachedBase(key, [&] {
            for (size_t i = 0; i < cached; ++i) items[i].visual->Draw(wp);
        });
    }
    for (size_t i = cached; i < items.size(); ++i) items[i].visual->Draw(wp);
}

}  // namespace eng
