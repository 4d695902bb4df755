#pragma once
#include "platform/core/Component.h"

namespace eng {

// Clips what its object's descendants draw to the object's own rectangle,
// and lets presses reach them only inside it (a scrolling list's viewport).
// Masks nest: a descendant of two masks shows in their intersection.
class UiRectMask : public Component {};

}  // namespace eng
