/*
 * Creates the sparks that fly from gathered shards to the XP bar and moves them every frame.
 * EmitParticals queues one Flight per spark with a staggered start; Update bursts it outward,
 * pulls it to the bar, then destroys it and reports the arrival to XPBar.
 */
#include "gauntlet/XPEmittersGauntlet.h"

#include <algorithm>
#include <cmath>

#include "foundation/CameraManager.h"
#include "gauntlet/XPBar.h"
#include "gauntlet/XPShardGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace {
constexpr float kSparkSize = 18;
const eng::Color kSpark = eng::Color::Rgb(0x67e8f9);
}  // namespace

eng::Vec2 XPEmittersGauntlet::Target() const {
    if (!targetTransform) return {270, 150};
    const eng::Rect r = targetTransform->WorldRect();
    const XPBar* bar = XPBar::instance();
    const float fill = bar ? bar->Fill() : 0.5f;
    // Aims at the edge of the fill: a bar at x 100, 200 wide and a quarter full gives x 150.
    // Update asks anew each frame because that edge moves.
    return {r.x + r.w * fill, r.y + r.h * 0.5f};
}

int XPEmittersGauntlet::EmitParticals(const std::vector<XPShardGauntlet*>& shards) {
    if (!particleParent || !particleParent->scene()) return 0;
    const eng::Camera camera(CameraManager::ViewPose());
    // A generator separate from GameRandom, so the sparks use up none of the draws made by the
    // fight.
    eng::Random& cosmetic = engine().cosmetic;
    int made = 0;
    for (const XPShardGauntlet* shard : shards) {
        const eng::Vec2 from = camera.WorldToScreen(shard->object().transform.position()).position;
        for (int i = 0; i < kParticlesPerShard; ++i) {
            eng::Object& spark = particleParent->scene()->CreateObject("xpParticle", particleParent);
            auto& rect = spark.AddComponent<eng::RectTransform>();
            rect.SetAnchored({0, 0}, {kSparkSize, kSparkSize}, from);
            auto& image = spark.AddComponent<eng::UiImage>(kSpark);
            image.shape = eng::UiImage::Shape::Circle;
            // Keeps the flying sparks from catching taps meant for the controls beneath them.
            image.raycastTarget = false;
            const float a = cosmetic.Range(0.0f, 2 * eng::kPi);
            // Each spark starts 0.05 seconds after the one before, counted across all shards. With
            // two shards the sixth starts at -0.25 and arrives after about 0.25 + 0.3 + 0.55 = 1.1
            // seconds.
            flights_.push_back({&spark, from, eng::Vec2{std::cos(a), std::sin(a)} * kBurstPixels,
                                -kStagger * static_cast<float>(made)});
            ++made;
        }
    }
    return made;
}

void XPEmittersGauntlet::Update() {
    const float dt = engine().time.deltaTime;
    const eng::Vec2 target = Target();
    for (size_t i = 0; i < flights_.size();) {
        Flight& f = flights_[i];
        f.t += dt;
        const float burst = std::clamp(f.t / kBurstSeconds, 0.0f, 1.0f);
        // The burst slows as it spreads: halfway through its time it has covered 0.75 of the
        // distance.
        const eng::Vec2 out = f.from + f.burst * (1 - (1 - burst) * (1 - burst));
        const float pull = std::clamp((f.t - kBurstSeconds) / kFlightSeconds, 0.0f, 1.0f);
        // The pull speeds up instead: at half its time the spark has come a quarter of the way.
        const eng::Vec2 at = out + (target - out) * (pull * pull);
        if (auto* rect = f.spark->GetComponent<eng::RectTransform>()) {
            rect->anchoredPosition = at;
            // Zero scale hides a spark that is still waiting its turn.
            rect->localScale = f.t < 0 ? 0 : 1 - 0.5f * pull;
        }
        if (pull < 1) {
            ++i;
            continue;
        }
        engine().Destroy(f.spark);
        // Erasing moves the next flight into this slot, so i stays put; f must not be used after
        // this.
        flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
        if (XPBar* bar = XPBar::instance()) bar->TargetFillStep();
    }
}
