#pragma once
#include "platform/core/Math.h"

namespace eng {

// What the window reports to the game each frame. Pointer positions are in
// reference pixels; the mouse stands in for the touch.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,  // `pressed` tells a drag from a hover
        PointerUp,
        Quit,         // the window was closed
        FocusLost,    // the application went to the background
        FocusGained,  // ... and came back
        Back,         // the system back action (Escape on a desktop)
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;
    bool pressed = false;
};

}  // namespace eng
