#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

namespace eng {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type;
    Vec2 position;  // reference pixels, origin top-left
};

// Takes pointer events before the game sees them; returns true when the
// event landed on (and was used by) the interface.
class PointerRouter {
public:
    virtual ~PointerRouter() = default;
    virtual bool RoutePointer(const PointerEvent& event) = 0;
};

// The pointer (mouse or first touch) as the game's per-frame code reads it.
class Input {
public:
    void Queue(const PointerEvent& event) { queued_.push_back(event); }
    // The phone's back button (Esc on a desktop): raised as `back` in the
    // next frame's input step, once per press.
    void QueueBack() { ++queuedBacks_; }
    Signal<> back;

    bool GetPointer() const { return down_; }
    bool GetPointerDown() const { return pressed_; }
    bool GetPointerUp() const { return released_; }
    Vec2 pointerPosition() const { return position_; }
    // The current press started on an interface element.
    bool pressStartedOnUi() const { return pressOnUi_; }
    // This frame's input step handled a press, a release or a back press:
    // what a player action is made of (a pointer merely moving is not one).
    bool playerActed() const { return acted_; }

private:
    friend class Engine;
    void BeginFrame(PointerRouter* router);

    std::vector<PointerEvent> queued_;
    int queuedBacks_ = 0;
    bool down_ = false, pressed_ = false, released_ = false, pressOnUi_ = false, acted_ = false;
    Vec2 position_;
};

}  // namespace eng
