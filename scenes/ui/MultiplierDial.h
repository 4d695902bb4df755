#pragma once
#include "scenes/ui/Icons.h"

namespace eng {
class Object;
}

// The level-end multiplier dial: a half ring of four bright zones (x2 on the
// left to x5 on the right) and a needle that follows the pivot's local z
// angle (degrees, counter-clockwise from straight up).
namespace MultiplierDial {
Icons::Draw Draw(const eng::Object* pivot);
}
