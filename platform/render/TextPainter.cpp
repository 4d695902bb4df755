/*
 * Renders strings into white SDL textures, keeps them in a cache and draws by tinting and copying
 * them. Draw converts the size to output pixels, gets its images from Image, places them by
 * alignment and passes them to Blit, the outline first so that the fill lies on top. Image returns
 * pointers into the cache, so one should not be held across another Image call.
 */
#include "platform/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/LruCache.h"

namespace eng {
namespace {

struct TextImage {
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, Destroy> texture;
    int width = 0;
    int height = 0;
};

int WrappedAlign(HAlign h) {
    switch (h) {
        case HAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

float AlignFactor(HAlign h) { return h == HAlign::Left ? 0.0f : (h == HAlign::Center ? 0.5f : 1.0f); }
float AlignFactor(VAlign v) { return v == VAlign::Top ? 0.0f : (v == VAlign::Middle ? 0.5f : 1.0f); }

}  // namespace

struct TextPainter::Impl {
    // Not owned. SDL_DestroyRenderer also frees the renderer's textures, so the cache has to be
    // gone before that call.
    SDL_Renderer* renderer;
    FontLibrary& fonts;
    LruCache<std::string, TextImage> cache;
    bool reportedFailure = false;

    Impl(SDL_Renderer* r, FontLibrary& f, size_t capacity) : renderer(r), fonts(f), cache(capacity) {}

    const TextImage* Image(std::string_view text, int size, int outline, HAlign align) {
        std::string key(text);
        // The zero byte keeps text and numbers apart: without it "A1" at size 2 and "A" at size 12
        // would both begin "A12". Colour is left out because Blit tints.
        key += '\0';
        key += std::to_string(size) + ',' + std::to_string(outline) + ',' + std::to_string(static_cast<int>(align));
        if (TextImage* found = cache.Find(key)) return found;
        auto* font = reinterpret_cast<TTF_Font*>(fonts.Font(size, outline));
        if (!font) return nullptr;
        const SDL_Color white{255, 255, 255, 255};
        const std::string s(text);
        SDL_Surface* surface = nullptr;
        if (s.find('\n') != std::string::npos) {
            // Alignment is state kept in the font, so it is set before each wrapped render. Wrap
            // width 0 breaks lines at newlines only.
            TTF_SetFontWrappedAlign(font, WrappedAlign(align));
            surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, 0);
        } else {
            surface = TTF_RenderUTF8_Blended(font, s.c_str(), white);
        }
        TextImage image;
        if (surface) {
            image.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
            image.width = surface->w;
            image.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // Covers a failed render and a failed texture upload. Nothing is cached, so the next call
        // tries again, but only the first failure is logged.
        if (!image.texture) {
            if (!reportedFailure) Log::Error(std::string("text: cannot render text image: ") + SDL_GetError());
            reportedFailure = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
        return &cache.Insert(key, std::move(image));
    }

    uint64_t blits = 0;

    void Blit(SDL_Renderer* r, const TextImage& image, float x, float y, Color c) {
        ++blits;
        // Both mods stay on the cached texture, so every copy sets them anew.
        SDL_SetTextureColorMod(image.texture.get(), c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(image.texture.get(), c.a);
        // Whole-pixel corners and the image's own size keep the glyphs from being resampled.
        const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(image.width),
                            static_cast<float>(image.height)};
        SDL_RenderCopyF(r, image.texture.get(), nullptr, &dst);
    }
};

TextPainter::TextPainter(NativeRenderer* renderer, FontLibrary& fonts, size_t capacity)
    : impl_(std::make_unique<Impl>(reinterpret_cast<SDL_Renderer*>(renderer), fonts, capacity)) {}

TextPainter::~TextPainter() = default;

size_t TextPainter::CachedImages() const { return impl_->cache.Size(); }
uint64_t TextPainter::Blits() const { return impl_->blits; }

void TextPainter::Draw(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align,
                       Color outlineColor, float outlineWidth, const ViewTransform& view) {
    if (text.empty() || !impl_->renderer || (color.a == 0 && (outlineWidth <= 0.0f || outlineColor.a == 0))) return;
    const int size = FontLibrary::PixelSizeFor(pixelSize * view.scale);
    // Needed even when the fill is fully transparent, since its size places the outline too.
    const TextImage* fill = impl_->Image(text, size, 0, align.h);
    if (!fill) return;
    const Vec2 anchor = view.ToOutput(position);
    // A right-aligned image 100 wide anchored at 300 starts at 200; centred, at 250.
    const float x = anchor.x - fill->width * AlignFactor(align.h);
    const float y = anchor.y - fill->height * AlignFactor(align.v);
    if (outlineWidth > 0.0f && outlineColor.a > 0) {
        // At least one pixel, so a thin outline survives small scales: 0.5 * 0.6 rounds to 0 and
        // becomes 1.
        const int outline = std::max(1, static_cast<int>(std::lround(outlineWidth * view.scale)));
        // Fetching the outline image may evict `fill` from a tiny cache; look
        // it up again afterwards rather than keep the pointer.
        if (const TextImage* ring = impl_->Image(text, size, outline, align.h)) {
            // The outlined image has an extra border of `outline` pixels, so it starts that much
            // further up and left to surround the fill.
            impl_->Blit(impl_->renderer, *ring, x - static_cast<float>(outline), y - static_cast<float>(outline),
                       outlineColor);
        }
        fill = impl_->Image(text, size, 0, align.h);
        if (!fill) return;
    }
    if (color.a > 0) impl_->Blit(impl_->renderer, *fill, x, y, color);
}

}  // namespace eng
