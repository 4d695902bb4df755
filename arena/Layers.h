#pragma once
#include <cstdint>

// Physics layers of the fighting objects and the board (Object::layer).
namespace Layers {
constexpr int kPlayerSlot = 8;     // board slots: the downward ray under a dragged spinner
constexpr int kEnemySlot = 9;      // enemy and boss pads
constexpr int kPlayerSpinner = 10; // what the pick ray tests
constexpr int kEnemySpinner = 11;
constexpr int kBoss = 12;
constexpr int kArenaWall = 13;     // keeps living fighters inside the arena
constexpr int kFallZone = 14;      // trigger ring outside the wall
constexpr int kFlyingOut = 20;     // defeated spinners: touch only the fall zone

constexpr uint32_t Mask(int layer) { return 1u << layer; }
}  // namespace Layers
