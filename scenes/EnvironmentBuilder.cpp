/*
 * Assembles the arena as one object tree and hands its pieces to an EnvironmentManager by pointer.
 * Build creates the root and the manager first, because the slot and marker helpers append to that
 * manager's lists. The wall and fall zones hang under the arena centre and move with it, while
 * slots and markers hang under the root. Each slot list keeps the layout's index order, so an
 * index means the same slot in both.
 */
#include "scenes/EnvironmentBuilder.h"

#include <string>

#include "content/BoardLayout.h"
#include "content/visuals/ArenaVisual.h"
#include "content/visuals/HighlightVisual.h"
#include "content/visuals/TileVisual.h"
#include "arena/EnvironmentManager.h"
#include "arena/Layers.h"
#include "arena/SpawnPoint.h"
#include "platform/core/Scene.h"
#include "arena/BattlePhysics.h"
#include "main_mode/CharacterBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ChainCollider.h"

namespace {

// Makes one slot under the given parent, so the position is local to that parent. The caller gets
// the SpawnPoint and can still reach the tile through its object, as the boss slots do.
SpawnPoint& AddSlot(eng::Scene& scene, eng::Object& parent, const std::string& name, eng::Vec3 at, float size,
                    eng::Color fill, bool round, int layer) {
    eng::Object& o = scene.CreateObject(name, &parent);
    o.transform.localPosition = at;
    o.layer = layer;
    auto& tile = o.AddComponent<TileVisual>();
    tile.size = size;
    tile.fill = fill;
    tile.edge = fill.Scaled(1.45f);
    tile.round = round;
    return o.AddComponent<SpawnPoint>();
}

void BuildSlots(eng::Scene& scene, eng::Object& root, EnvironmentManager& env, const BoardLayout& b) {
    eng::Object& grid = scene.CreateObject("gridLines", &root);
    env.gridLines = &grid;
    // Only player slots get a collider. Enemy and boss slots are plain spawn positions with a
    // tile.
    for (int i = 0; i < b.PlayerSlotCount(); ++i) {
        SpawnPoint& slot = AddSlot(scene, grid, std::to_string(i), b.PlayerSlot(i), b.tileSize,
                                   eng::Color::Rgb(0x27336b), false, Layers::kPlayerSlot);
        // The ray under a dragged spinner finds the slot by this trigger; it
        // never pushes fighters.
        auto& area = slot.object().AddComponent<eng::BoxCollider>();
        // The trigger covers the whole tile, so a ray anywhere over the tile hits its slot.
        area.size = {b.tileSize, 1, b.tileSize};
        area.isTrigger = true;
        env.playerGridPositions.push_back(&slot);
    }
    eng::Object& enemies = scene.CreateObject("enemyGrid", &root);
    for (size_t i = 0; i < b.enemySlots.size(); ++i)
        env.enemyGridPositions.push_back(&AddSlot(scene, enemies, "enemy" + std::to_string(i), b.enemySlots[i], 1.1f,
                                                  eng::Color::Rgb(0x4a1f3d), true, Layers::kEnemySlot));
    eng::Object& bosses = scene.CreateObject("bossGrid", &root);
    for (size_t i = 0; i < b.bossSlots.size(); ++i) {
        SpawnPoint& slot = AddSlot(scene, bosses, "boss" + std::to_string(i), b.bossSlots[i], 1.6f,
                                   eng::Color::Rgb(0x4a1f3d), true, Layers::kEnemySlot);
        // Only the visual is switched off; the object and its SpawnPoint stay active and are still
        // listed.
        slot.object().GetComponent<TileVisual>()->SetEnabled(false);  // bosses stand on the open floor
        env.bossGridPositions.push_back(&slot);
    }
}

void BuildMarkers(eng::Scene& scene, eng::Object& root, EnvironmentManager& env, const BoardLayout& b) {
    eng::Object& marker = scene.CreateObject("placementGrid", &root);
    auto& tile = marker.AddComponent<TileVisual>();
    tile.size = b.tileSize * 1.05f;
    tile.fill = eng::Color::Rgb(0x22c55e, 150);
    tile.edge = eng::Color::Rgb(0x86efac);
    // On the floor, over the slot it marks and under the dragged spinner.
    tile.order = eng::Visual::Decal;
    // Hidden and left at the root's origin; whoever shows the marker must place it first through
    // the manager's pointer.
    marker.SetActive(false);
    env.placementGrid = &marker;
    // Testing i + 1 against the count gives 14 highlights for 15 slots, and none for one slot or
    // an empty board.
    for (int i = 0; i + 1 < b.PlayerSlotCount(); ++i) {
        eng::Object& h = scene.CreateObject("highlight" + std::to_string(i), &root);
        h.AddComponent<HighlightVisual>().radius = b.tileSize * 0.52f;
        h.SetActive(false);
        env.highlights.push_back(&h);
    }
}

// The wall on the arena's rim keeps every living fighter inside; defeated
// spinners (another layer) pass it and land in the fall zone beyond.
void BuildArenaBounds(eng::Scene& scene, eng::Object& arena, const BoardLayout& b) {
    eng::Object& wall = scene.CreateObject("arenaWall", &arena);
    wall.layer = Layers::kArenaWall;
    auto& chain = wall.AddComponent<eng::ChainCollider>();
    // The points are relative to the wall object, which sits at the arena centre, so the circle
    // needs no offset of its own.
    chain.points = eng::ChainCollider::Circle(b.arenaRadius, b.wallSegments);
    chain.keepInside = true;
    chain.restitution = 0.5f;
    // Four trigger slabs round the wall, overlapping at the corners.
    constexpr float kGap = 4.0f, kDepth = 8.0f;
    // With a radius of 10, the slab centre lies at 10 + 4 + 4 = 18, so the slab covers 14 to 22
    // and leaves a gap of 4 outside the wall. The length is 2 * 22 = 44, which reaches the outer
    // edge of the neighbouring slabs and closes the corners.
    const float reach = b.arenaRadius + kGap + kDepth * 0.5f;
    const float length = 2 * (b.arenaRadius + kGap + kDepth);
    const eng::Vec3 sides[] = {{reach, 0, 0}, {-reach, 0, 0}, {0, 0, reach}, {0, 0, -reach}};
    for (int i = 0; i < 4; ++i) {
        eng::Object& zone = scene.CreateObject("fallZone" + std::to_string(i), &arena);
        zone.tag = CharacterBase::kFallTag;
        zone.layer = Layers::kFallZone;
        zone.transform.localPosition = sides[i];
        auto& box = zone.AddComponent<eng::BoxCollider>();
        // The first two entries of sides lie on the x axis, so they are thin in x and long in z;
        // the last two are the reverse. Reordering sides without changing this test would turn the
        // slabs the wrong way.
        box.size = i < 2 ? eng::Vec3{kDepth, 1, length} : eng::Vec3{length, 1, kDepth};
        box.isTrigger = true;
    }
}

}  // namespace

eng::Object& EnvironmentBuilder::Build(eng::Scene& scene) {
    const BoardLayout& b = BoardLayout::Shipped();
    eng::Object& root = scene.CreateObject("Environment");
    auto& env = root.AddComponent<EnvironmentManager>();
    env.environmentParent = &root;
    eng::Object& arena = scene.CreateObject("arenaCenter", &root);
    arena.transform.localPosition = b.arenaCenter;
    arena.AddComponent<ArenaVisual>().radius = b.arenaRadius;
    env.arenaCenter = &arena;
    BuildArenaBounds(scene, arena, b);
    BattlePhysics::Setup();
    BuildSlots(scene, root, env, b);
    BuildMarkers(scene, root, env, b);
    return root;
}
