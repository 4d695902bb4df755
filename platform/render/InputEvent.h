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
        Key,          // a key of a desktop keyboard (developer tools)
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;
    bool pressed = false;
    // For Key: a function key's number (F1 is 1), or else the lower-case
    // letter or digit.
    int functionKey = 0;
    char character = 0;
};

}  // namespace eng
