#pragma once
#include "platform/render/CanvasTarget.h"

namespace eng {

// An image in memory drawn by the software renderer: needs no display and
// gives the same pixels on every machine. Used headless and for screenshots.
class OffscreenTarget final : public CanvasTarget {
public:
    // `direct`: the canvas writes its shapes into the image itself (the
    // same pixels, faster); false leaves every shape to the renderer.
    explicit OffscreenTarget(int width = 540, int height = 960, bool direct = true);

private:
    static Backend CreateSoftware(int width, int height, bool direct);
};

}  // namespace eng
