#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

// One experience shard dropped by a dead enemy: worth `amount`, shown as a
// few pieces that jump out from where the enemy fell and land inside the
// arena's 8 x 11 rectangle around its centre.
class XPShardGauntlet : public eng::Component {
public:
    static constexpr float rectangleWidth = 8.0f;
    static constexpr float rectangleHeight = 11.0f;
    static constexpr float kSpread = 3;           // units from the enemy
    static constexpr float kJumpHeight = 5;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kSpinDegrees = 8;      // per physics step
    static constexpr int kScattered = 3;

    int amount = 1;
    std::vector<eng::Object*> pieces;
    eng::Vec3 arenaCenter;

    // Scatters the first three pieces around `from` in jumps.
    void SpreadPieces(eng::Vec3 from);
    // `worldPosition` clamped into the rectangle around `centerPoint`, y kept.
    static eng::Vec3 TransformToClosestPoint(eng::Vec3 centerPoint, eng::Vec3 worldPosition);

    void FixedUpdate() override;
    void Update() override;

private:
    struct Jump {
        eng::Vec3 from, to;
        float t = 0;
    };
    std::vector<Jump> jumps_;
};
