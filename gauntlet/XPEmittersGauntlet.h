#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

class XPShardGauntlet;
namespace eng {
class Object;
class RectTransform;
}  // namespace eng

// The experience particles: from every gathered shard's place on screen a
// few sparks burst out and are drawn into the XP bar; each that arrives
// tells the bar. Flights are fixed in length (the bar's timing never
// depends on chance); only their burst directions are cosmetic draws.
class XPEmittersGauntlet : public CustomSingleton<XPEmittersGauntlet> {
public:
    static constexpr int kParticlesPerShard = 3;
    static constexpr float kBurstSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kStagger = 0.05f;
    static constexpr float kBurstPixels = 60;

    eng::Object* particleParent = nullptr;    // a full-screen layer in reference pixels
    eng::RectTransform* targetTransform = nullptr;  // the XP bar

    // Returns how many particles are on their way.
    int EmitParticals(const std::vector<XPShardGauntlet*>& shards);
    int InFlight() const { return static_cast<int>(flights_.size()); }

    void Update() override;

private:
    struct Flight {
        eng::Object* spark;
        eng::Vec2 from, burst;
        float t;  // seconds, negative while waiting its turn
    };
    eng::Vec2 Target() const;
    std::vector<Flight> flights_;
};
