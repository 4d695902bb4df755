#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CameraPose.h"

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

    int PlayerSlotCount() const { return columns * rows; }
    // Slot i fills rows left to right, nearest row first.
    eng::Vec3 PlayerSlot(int index) const;

    static bool Load(const std::filesystem::path& file, BoardLayout& out, std::string& error);
    // The shipped layout; on a load failure reports it (the game stops at
    // start, see ShippedContent) and holds the built-in defaults.
    static const BoardLayout& Shipped();
};
