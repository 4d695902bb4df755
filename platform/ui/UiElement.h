#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace eng {

class Painter;

// Base of the components UiSystem draws and hit-tests. Raycast targets take
// pointer presses inside their object's rectangle and hide what lies below.
class UiElement : public Component {
public:
    bool raycastTarget;

    virtual void Draw(Painter& painter, const UiLayout& layout) { (void)painter, (void)layout; }
    virtual bool IsRaycastTarget() const { return raycastTarget; }

    // Unique for the life of the process, so a held reference can be checked
    // against the live elements without dereferencing a stale pointer.
    uint64_t serial() const { return serial_; }

protected:
    explicit UiElement(bool raycastByDefault);

private:
    uint64_t serial_;
};

}  // namespace eng
