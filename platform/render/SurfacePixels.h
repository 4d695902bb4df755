#pragma once
#include "platform/render/NativeHandles.h"
#include "platform/render/PixelImage.h"

namespace eng {

// The pixels of a surface in a layout SpanRaster writes (32 bits, red,
// green and blue in the low three bytes from the top, an alpha byte above
// them or none) and that need no lock; false for any other surface.
bool ReachSurfacePixels(NativeSurface* surface, PixelImage& image);

}  // namespace eng
