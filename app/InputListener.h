#pragma once
#include "platform/core/Input.h"

// Hears the inputs the game takes and the end of every frame, in the order
// they happen (the session recorder is one). The game owns no listener.
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void Pointer(const eng::PointerEvent& event) = 0;
    virtual void Focus(bool focused) = 0;
    virtual void Back() = 0;
    virtual void FrameDone() = 0;
};
