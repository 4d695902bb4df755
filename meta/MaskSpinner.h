#pragma once
#include <functional>

#include "content/ScrapBuildCatalog.h"
#include "platform/core/Math.h"

namespace eng {
class Painter;
}

// The spinner being built in the scrap upgrade view: its picture, shaded
// outside a reveal circle that grows with the built share, and its spin.
class MaskSpinner {
public:
    MaskSpinnerModel model;
    std::function<void(eng::Painter&, eng::Rect)> picture;
    float rotationSpeed = 3;  // degrees per physics step while rotating
    float currentRotationSpeed = 0;
    float angle = 0;
    float revealRadius = 0;  // reference pixels
    bool shouldRotate = false;

    int scrapCost() const { return model.scrapCost; }
    // R(p) = fillEnd + (1 - p) (fillStart - fillEnd).
    float RadiusAt(float share) const;
    void SetShare(float share) { revealRadius = RadiusAt(share); }
    void Draw(eng::Painter& painter, eng::Rect rect) const;
};
