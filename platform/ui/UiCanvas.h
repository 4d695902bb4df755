#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

// Root of an interface tree. Canvases draw in sortOrder, then in creation
// order; a higher order draws on top and is hit first.
class UiCanvas : public Component {
public:
    static constexpr Rect kReferenceRect{0, 0, 540, 960};

    int sortOrder = 0;

    // Lays the tree out inside a safe area (e.g. below a notch) instead of
    // the full reference screen.
    void SetSafeArea(Rect area) { safeArea_ = area; }
    void ClearSafeArea() { safeArea_.reset(); }
    Rect CanvasRect() const { return safeArea_.value_or(kReferenceRect); }

    uint64_t creationOrder() const { return creationOrder_; }
    void OnCreated() override;

private:
    std::optional<Rect> safeArea_;
    uint64_t creationOrder_ = 0;
};

}  // namespace eng
