#pragma once
#include <functional>

#include "platform/core/Math.h"

namespace eng {
class Painter;
}
struct SpinnerTemplate;

// A flat picture of a spinner template for the interface (buy buttons,
// panels): blades, ring, hub and the level number, fitted to the rectangle.
namespace SpinnerIcon {
std::function<void(eng::Painter&, eng::Rect)> Of(const SpinnerTemplate& t);
}
