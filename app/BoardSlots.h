#pragma once
#include <vector>

#include "platform/core/Math.h"

class GameApp;

// Where the loaded scene's player slots appear on screen, in reference
// pixels, by slot number (empty when the scene has no board).
namespace BoardSlots {
std::vector<eng::Vec2> ScreenPositions(const GameApp& app);
}
