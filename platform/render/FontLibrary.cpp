/*
 * Opens one font file at the sizes and outlines asked for and measures text with it. The first
 * call that needs a font starts SDL_ttf and settles on the first candidate that opens; that
 * result, success or not, is kept. Opened fonts are cached by size and outline, and Measure falls
 * back to fixed proportions when it gets no font.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/LruCache.h"

namespace eng {
namespace {

constexpr size_t kOpenFonts = 24;
constexpr int kMaxPixelSize = 512;
// Proportions of DejaVu Sans Bold, used when no font can be opened.
constexpr float kEstimatedAdvance = 0.62f;
constexpr float kEstimatedLineHeight = 1.17f;

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// Empty text gives one empty line and a trailing newline adds another, so the result is never
// empty.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

size_t CodePoints(std::string_view s) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: é, stored as C3 A9,
    // counts once.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

struct FontLibrary::Impl {
    std::vector<std::string> candidates;
    std::string path;  // the file that opened, once resolved
    bool resolved = false;
    bool ttfReady = false;
    LruCache<int, FontPtr> fonts{kOpenFonts};

    bool Resolve() {
        if (resolved) return !path.empty();
        // Set before trying, so a failure is neither retried nor logged again.
        resolved = true;
        ttfReady = TTF_Init() == 0;
        if (ttfReady) {
            for (const std::string& candidate : candidates) {
                FontPtr probe(TTF_OpenFont(candidate.c_str(), 16));
                if (probe) {
                    path = candidate;
                    return true;
                }
            }
        }
        Log::Warning("font: no font could be opened (tried " + std::to_string(candidates.size()) +
                     " files); text will not be drawn");
        return false;
    }
};

FontLibrary::FontLibrary() : FontLibrary(DefaultPaths()) {}

FontLibrary::FontLibrary(std::vector<std::string> candidatePaths) : impl_(std::make_unique<Impl>()) {
    impl_->candidates = std::move(candidatePaths);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, and the cache itself is only destroyed
    // after this body.
    impl_->fonts.Clear();
    if (impl_->ttfReady) TTF_Quit();
}

const std::vector<std::string>& FontLibrary::DefaultPaths() {
    static const std::vector<std::string> paths = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    return paths;
}

bool FontLibrary::Available() { return impl_->Resolve(); }

int FontLibrary::PixelSizeFor(float pixelSize) {
    // Written as a negation so that NaN also gives 1.
    if (!(pixelSize > 0.0f)) return 1;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
}

NativeFont* FontLibrary::Font(int pixelSize, int outlinePixels) {
    if (!impl_->Resolve()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, 64);
    // The outline is at most 64, below 128, so no two pairs share a key: size 20 with outline 3
    // gives 2563.
    const int key = pixelSize * 128 + outlinePixels;
    if (FontPtr* found = impl_->fonts.Find(key)) return reinterpret_cast<NativeFont*>(found->get());
    FontPtr font(TTF_OpenFont(impl_->path.c_str(), pixelSize));
    if (!font) {
        Log::Error(std::string("font: cannot open ") + impl_->path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font.get(), outlinePixels);
    // The cache owns the font; the caller only borrows it.
    return reinterpret_cast<NativeFont*>(impl_->fonts.Insert(key, std::move(font)).get());
}

Vec2 FontLibrary::Measure(std::string_view text, float pixelSize) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const int size = PixelSizeFor(pixelSize);
    auto* font = reinterpret_cast<TTF_Font*>(Font(size));
    float width = 0.0f;
    if (!font) {
        // Two characters on one line at size 20 come out 24.8 wide and 23.4 high.
        for (std::string_view line : lines) width = std::max(width, CodePoints(line) * kEstimatedAdvance * size);
        return {width, kEstimatedLineHeight * size * static_cast<float>(lines.size())};
    }
    for (std::string_view line : lines) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a view into the text need not be. A line that
        // cannot be measured adds no width.
        if (TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) == 0) width = std::max(width, static_cast<float>(w));
    }
    // The skip counts only from one line to the next: with a height of 24 and a skip of 23, three
    // lines take 24 + 2 * 23 = 70.
    float height = static_cast<float>(TTF_FontHeight(font)) +
                   static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size() - 1);
    return {width, height};
}

}  // namespace eng
