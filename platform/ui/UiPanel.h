#pragma once
#include "platform/core/Component.h"

namespace eng {

// Marks its object as a screen: while the object is visible its name is
// listed among the visible screens (UiSystem::VisiblePanelNames).
class UiPanel : public Component {};

}  // namespace eng
