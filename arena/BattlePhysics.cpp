/*
 * Sets which layers of the current physics world collide and describes the roster's fighters as
 * JSON for the debug state. Setup registers the report before it looks for a world, so the report
 * exists even when there is no world to configure. DescribeFighters pulls fresh samples through
 * the roster function on each call and feeds them, in roster order, into one running hash.
 */
#include "arena/BattlePhysics.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/DebugState.h"
#include "arena/Layers.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

std::string Hex(uint32_t bits) {
    // Eight hex digits and the terminating null.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", bits);
    return text;
}

// FNV-1a over 32-bit words.
void Mix(uint64_t& hash, uint32_t word) {
    // Low byte first: 0x01020304 goes in as 04, 03, 02, 01, whatever the machine's byte order.
    for (int i = 0; i < 4; ++i) {
        hash ^= (word >> (8 * i)) & 0xffu;
        hash *= 0x100000001b3ull;
    }
}

// The hash takes the level and then the five floats in the order of `fields`, so reordering them
// changes every hash. The side is listed but not hashed. A value of 1.0 shows as 3f800000.
nlohmann::json Describe(const BattlePhysics::FighterSample& f, uint64_t& hash) {
    const eng::Vec3 p = f.position;
    const eng::Vec3 v = f.velocity;
    nlohmann::json out = {{"side", f.side}, {"level", f.level}};
    Mix(hash, static_cast<uint32_t>(f.level));
    const std::pair<const char*, float> fields[] = {{"health", f.health}, {"x", p.x}, {"z", p.z}, {"vx", v.x}, {"vz", v.z}};
    for (const auto& [name, value] : fields) {
        const auto bits = std::bit_cast<uint32_t>(value);
        out[name] = Hex(bits);
        Mix(hash, bits);
    }
    return out;
}

}  // namespace

void BattlePhysics::Setup() {
    RegisterReport();
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    // A fresh world lets every pair collide; this pair tells whether it has
    // been set up.
    if (!world || !world->GetLayerCollision(Layers::kFlyingOut, Layers::kPlayerSpinner)) return;
    // A defeated spinner flies through everything but the fall zone.
    for (int layer = 0; layer < eng::kLayerCount; ++layer)
        world->SetLayerCollision(Layers::kFlyingOut, layer, layer == Layers::kFallZone);
    // Slot areas are for the board's rays, not for fighters to touch.
    for (int slot : {Layers::kPlayerSlot, Layers::kEnemySlot})
        for (int fighter : {Layers::kPlayerSpinner, Layers::kEnemySpinner, Layers::kBoss})
            world->SetLayerCollision(slot, fighter, false);
}

void BattlePhysics::SetRoster(Roster roster) { roster_ = roster; }

void BattlePhysics::RegisterReport() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    DebugState::Register("fighters", [] { return DescribeFighters(); });
}

nlohmann::json BattlePhysics::DescribeFighters() {
    nlohmann::json list = nlohmann::json::array();
    // FNV's starting value; with no fighters it is reported unchanged, beside a count of 0.
    uint64_t hash = 0xcbf29ce484222325ull;
    if (roster_)
        for (const FighterSample& f : roster_()) list.push_back(Describe(f, hash));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return {{"hash", text}, {"count", list.size()}, {"list", list}};
}
