#pragma once
#include "platform/render/CanvasTarget.h"

namespace eng {

// An image in memory drawn by the software renderer: needs no display and
// gives the same pixels on every machine. Used headless and for screenshots.
class OffscreenTarget final : public CanvasTarget {
public:
    explicit OffscreenTarget(int width = 540, int height = 960);

private:
    static Backend CreateSoftware(int width, int height);
};

}  // namespace eng
