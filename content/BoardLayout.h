#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CameraPose.h"

// How the fight camera frames and follows the fight, and the last
// knock-out's slow motion and shake (board.json "fightCamera").
struct FightCameraFeel {
    float rimMargin = 0.4f;       // world units beyond the rim kept in view
    float fighterMargin = 0.9f;   // world units round each fighter kept in view
    float maxZoom = 1.2f;         // closest follow view, relative to the whole-arena view
    float followRoom = 20;        // reference pixels round the whole-arena view the follow may use
    float followRate = 2.5f;      // per second: how fast the view closes on its aim
    float topClear = 175;         // reference pixels kept clear for the fight bar
    float bottomClear = 16;       // and at the bottom and the sides
    float sideClear = 6;
    float slowMotionScale = 0.3f; // time scale after the last knock-out
    float slowMotionSeconds = 0.9f;  // real seconds
    float shakeAmplitude = 0.3f;  // world units
    float shakeSeconds = 0.45f;   // real seconds
};

// The arena and board geometry (content/board.json), in world units on the
// ground plane.
struct BoardLayout {
    eng::Vec3 arenaCenter{0, 0, 5};
    float arenaRadius = 6.5f;
    int wallSegments = 48;
    int columns = 4, rows = 3;
    eng::Vec3 slotOrigin;     // centre of slot 0 (near left)
    eng::Vec2 slotSpacing;    // (x step, z step)
    float tileSize = 1.4f;
    float minX = -3, maxX = 3, minZ = 0, maxZ = 3.5f;  // drag limits
    std::vector<eng::Vec3> enemySlots;
    std::vector<eng::Vec3> bossSlots;
    eng::CameraPose mergeCam, gameCam, oldGameCam;
    FightCameraFeel fightCamera;

    int PlayerSlotCount() const { return columns * rows; }
    // Slot i fills rows left to right, nearest row first.
    eng::Vec3 PlayerSlot(int index) const;

    static bool Load(const std::filesystem::path& file, BoardLayout& out, std::string& error);
    // The shipped layout; on a load failure reports it (the game stops at
    // start, see ShippedContent) and holds the built-in defaults.
    static const BoardLayout& Shipped();
};
