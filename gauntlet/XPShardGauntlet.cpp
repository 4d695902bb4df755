/*
 * Animates one shard's pieces. SpreadPieces picks a landing spot for each of the first kScattered
 * pieces and stores it as a jump, Update moves those pieces along their arcs, and FixedUpdate
 * spins the active ones. Entry i of jumps_ belongs to entry i of pieces, so the order of pieces
 * must not change after the spread.
 */
#include "gauntlet/XPShardGauntlet.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameRandom.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

eng::Vec3 XPShardGauntlet::TransformToClosestPoint(eng::Vec3 c, eng::Vec3 p) {
    // Around a centre at 0,0 this allows x from -4 to 4 and z from -5.5 to 5.5.
    return {std::clamp(p.x, c.x - rectangleWidth / 2, c.x + rectangleWidth / 2), p.y,
            std::clamp(p.z, c.z - rectangleHeight / 2, c.z + rectangleHeight / 2)};
}

void XPShardGauntlet::SpreadPieces(eng::Vec3 from) {
    jumps_.clear();
    eng::Random& r = GameRandom::Get();
    for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(kScattered); ++i) {
        pieces[i]->SetActive(true);
        // A uniform point inside the unit sphere, by rejection.
        eng::Vec3 u;
        // Points in the corners of the cube are redrawn, since keeping them would favour the
        // diagonals.
        do {
            u = {r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
        } while (u.Length() > 1);
        const eng::Vec3 to = TransformToClosestPoint(arenaCenter, {from.x + kSpread * u.x, 0, from.z + kSpread * u.z});
        jumps_.push_back({{from.x, 0, from.z}, to, 0});
    }
}

void XPShardGauntlet::Update() {
    const float dt = engine().time.deltaTime;
    for (size_t i = 0; i < jumps_.size() && i < pieces.size(); ++i) {
        Jump& j = jumps_[i];
        // Capping t at 1 keeps a landed piece on its target however long the frame was.
        j.t = std::min(j.t + dt / kJumpSeconds, 1.0f);
        // One jump, then a small bounce, landing exactly on the target.
        const float arc = j.t < 0.75f ? std::sin(j.t / 0.75f * eng::kPi) * kJumpHeight
                                      : std::sin((j.t - 0.75f) / 0.25f * eng::kPi) * kJumpHeight * 0.2f;
        pieces[i]->transform.SetPosition(j.from + (j.to - j.from) * j.t + eng::Vec3{0, arc, 0});
    }
}

void XPShardGauntlet::FixedUpdate() {
    for (size_t i = 0; i < pieces.size() && i < 4; ++i) {
        if (!pieces[i]->activeSelf()) continue;
        pieces[i]->transform.localEulerAngles.y += kSpinDegrees;
    }
}
