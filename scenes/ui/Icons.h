#pragma once
#include <functional>

#include "platform/core/Math.h"

namespace eng {
class Painter;
}

// Procedural icons drawn into a rectangle: the game ships no image files.
namespace Icons {
using Draw = std::function<void(eng::Painter&, eng::Rect)>;
Draw Coin();
Draw Gem();
Draw Scrap();
Draw Gear();
Draw Speaker(bool crossed);
Draw Vibration(bool crossed);
}  // namespace Icons
