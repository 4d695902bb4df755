#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Fits its interface rectangle to the screen's safe area (below a notch,
// above a home bar) by setting its anchors to the safe area's corners.
class SafeArea : public eng::Component {
public:
    eng::Rect safeArea;        // pixels, origin lower-left as the device reports
    eng::Vec2 anchorMin, anchorMax;
    void Awake() override;
};
