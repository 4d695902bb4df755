#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/render/FontLibrary.h"
#include "platform/render/NativeHandles.h"
#include "platform/render/Painter.h"
#include "platform/render/ViewTransform.h"

namespace eng {

// Draws text through a bounded cache of rendered text images. Glyphs are
// rasterised white at the output size (crisp at any window scale) and tinted
// when drawn, so a colour change or fade costs nothing.
class TextPainter {
public:
    static constexpr size_t kDefaultCapacity = 384;

    TextPainter(NativeRenderer* renderer, FontLibrary& fonts, size_t capacity = kDefaultCapacity);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Draw(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align,
              Color outlineColor, float outlineWidth, const ViewTransform& view);
    size_t CachedImages() const;
    // Text images copied to the renderer so far (one draw call each).
    uint64_t Blits() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
