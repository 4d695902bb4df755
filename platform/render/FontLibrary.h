#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/NativeHandles.h"

namespace eng {

// The game's font, opened on demand at each pixel size (and outline width)
// and kept in a small cache. When no font file can be opened, text is
// measured by an estimate and one warning is logged.
class FontLibrary {
public:
    FontLibrary();  // DejaVu Sans Bold, then DejaVu Sans
    explicit FontLibrary(std::vector<std::string> candidatePaths);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available();
    // Font of `pixelSize` em pixels with an outline of `outlinePixels`;
    // nullptr when unavailable. Valid until the next call.
    NativeFont* Font(int pixelSize, int outlinePixels = 0);
    // Size of the text's box in pixels of `pixelSize`; lines split at '\n'.
    Vec2 Measure(std::string_view text, float pixelSize);

    static int PixelSizeFor(float pixelSize);  // rounded and clamped
    static const std::vector<std::string>& DefaultPaths();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
