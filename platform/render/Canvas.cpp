#include "platform/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ConvexRows.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareBatch.h"
#include "platform/render/SpanRaster.h"
#include "platform/render/SurfacePixels.h"
#include "platform/render/TextPainter.h"

namespace eng {
namespace {

bool Opaque(const Mesh& mesh) {
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const ColoredVertex& v) { return v.color.a == 255; });
}

SDL_Rect PixelRect(Rect r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

struct Canvas::Impl {
    SDL_Renderer* renderer;
    ViewTransform view;
    Vec2 output;
    FontLibrary fonts;
    TextPainter text;
    MeshBuilder mesh;
    // Geometry accumulated since the last flush, all of one blend mode; it
    // goes to the renderer as one call when the mode, the clip or the kind
    // of drawing changes, and at the end of the frame.
    // Positions already snapped; converted to the renderer's vertices only
    // when the renderer draws them.
    std::vector<ColoredVertex> batch;
    std::vector<int> batchIndices;
    bool batchBlend = false;
    uint64_t drawCalls = 0;  // submissions to the renderer, text excluded
    // The frame as BeginFrame left it: nothing drawn on it since.
    bool freshFrame = false;
    // BeginFrame's clear and fill, held back until something is drawn: a
    // cached base that covers the whole output makes them needless.
    bool pendingClear = false;
    Color background, letterbox;
    // The cached bottom of the frame (DrawCachedBase) and what it shows.
    SDL_Texture* base = nullptr;
    int baseWidth = 0, baseHeight = 0;
    std::vector<uint64_t> baseKey;
    bool baseValid = false;
    std::vector<Rect> clips;  // output pixels, innermost last
    // The clip the renderer holds: what was drawn so far goes under it (a
    // new clip is pushed before the batch drawn under the old one flushes).
    PixelBox rendererClip{0, 0, INT_MAX, INT_MAX};

    // The software renderer truncates vertex positions to whole pixels;
    // shifting by half a pixel makes that a rounding.
    float snap = 0.0f;
    bool mergeOpaque = true;
    // The software renderer fills a triangle by testing every pixel of its
    // bounding box, so a disc's thin fan triangles cost several times the
    // disc: opaque bodies of convex shapes and bands go as runs of whole
    // pixel rows instead (pixel centres inside, as the triangles take them),
    // and only their feathered edges as triangles.
    bool rowFills = false;
    std::vector<SDL_Rect> rows;
    // The image the software renderer draws into, when the canvas may reach
    // it: the batches and rows are then written into it here (SpanRaster,
    // the same pixels), which spares the renderer's temporary image per
    // translucent triangle. Never while drawing into the cached base, a
    // texture whose pixels stay out of reach.
    std::function<NativeSurface*()> surface;
    bool intoBase = false;
    std::vector<SDL_Vertex> vertices;  // the batch as the renderer takes it

    Impl(SDL_Renderer* r, std::function<NativeSurface*()> pixels)
        : renderer(r), text(reinterpret_cast<NativeRenderer*>(r), fonts), surface(std::move(pixels)) {
        SDL_RendererInfo info;
        if (r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
            snap = 0.5f;
            mergeOpaque = false;
            rowFills = true;
        }
        Refit();
    }

    void Refit() {
        int w = 0, h = 0;
        if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) {
            output = {static_cast<float>(w), static_cast<float>(h)};
        }
        view = ViewTransform::Fit(kReferenceSize, output);
    }

    // Triangles are drawn in submission order within a call, so batching
    // consecutive parts of one blend mode leaves every pixel as it was.
    void Draw(const Mesh& part, bool blend) {
        if (part.Empty()) return;
        // An opaque part blended gives the same pixels (alpha 255 replaces);
        // on a GPU that merges nearly the whole frame into a few calls, while
        // the software renderer pays per pixel for blending and keeps the
        // opaque parts unblended.
        if (mergeOpaque) blend = true;
        if (blend != batchBlend) Flush();
        batchBlend = blend;
        const int base = static_cast<int>(batch.size());
        for (const ColoredVertex& v : part.vertices)
            batch.push_back({{v.position.x + snap, v.position.y + snap}, v.color});
        for (int index : part.indices) batchIndices.push_back(base + index);
    }

    ~Impl() {
        if (base) SDL_DestroyTexture(base);
    }

    // Clears to the letterbox and fills the reference area, as a frame starts.
    void Clear() {
        const Rect o = view.ToOutputRect({0.0f, 0.0f, kReferenceSize.x, kReferenceSize.y});
        // Without bars the fill covers every pixel the clear would.
        const bool bars = o.x > 0.0f || o.y > 0.0f || o.x + o.w < output.x || o.y + o.h < output.y;
        if (bars) {
            SDL_SetRenderDrawColor(renderer, letterbox.r, letterbox.g, letterbox.b, 255);
            SDL_RenderClear(renderer);
        }
        const SDL_FRect r{o.x, o.y, o.w, o.h};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRectF(renderer, &r);
        drawCalls += bars ? 2 : 1;
    }

    // A target texture of the output's size, kept while the size holds.
    bool EnsureBase(int w, int h) {
        if (base && baseWidth == w && baseHeight == h) return true;
        if (base) SDL_DestroyTexture(base);
        baseValid = false;
        SDL_RendererInfo info;
        const Uint32 format = SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0
                                  ? info.texture_formats[0]
                                  : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        base = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!base) return false;
        SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
        baseWidth = w;
        baseHeight = h;
        return true;
    }

    void Settle() {
        if (!pendingClear) return;
        pendingClear = false;
        Clear();
    }

    bool Reach(PixelImage& image) const {
        return surface && !intoBase && ReachSurfacePixels(surface(), image);
    }

    // Where the canvas writes itself, once the renderer has drawn all it
    // was given (so the order of drawing holds).
    SpanRaster DirectRaster(const PixelImage& image) {
        SDL_RenderFlush(renderer);
        return SpanRaster(image, rendererClip);
    }

    void Flush() {
        if (batchIndices.empty() || !renderer) return;
        Settle();
        freshFrame = false;
        PixelImage image;
        if (Reach(image)) {
            SpanRaster raster = DirectRaster(image);
            SoftwareBatch::Draw(raster, batch, batchIndices, batchBlend);
        } else {
            vertices.clear();
            for (const ColoredVertex& v : batch)
                vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0.0f, 0.0f}});
            // Opaque bodies are written without blending: identical pixels
            // and much cheaper on the software renderer.
            SDL_SetRenderDrawBlendMode(renderer, batchBlend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), batchIndices.data(),
                               static_cast<int>(batchIndices.size()));
        }
        ++drawCalls;
        batch.clear();
        batchIndices.clear();
    }

    void AddRow(int y, float left, float right) {
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(static_cast<int>(output.x), static_cast<int>(std::ceil(right - 0.5f)));
        if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
    }

    // Rows go to the renderer opaque only; written here, translucent too
    // (each pixel of the body blended once, as its triangles would).
    bool RowsFor(Color color, PixelImage& image) const { return rowFills && (Reach(image) || color.a == 255); }

    // The body of a convex outline (or of the band between two) as pixel
    // rows, in place of the mesh's core; false when it is left to the mesh.
    bool FillRows(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
        PixelImage image;
        if (!renderer || outer.size() < 3 || !RowsFor(color, image)) return false;
        // On the whole pixels the renderer puts the triangles' corners (it
        // truncates them; the snap makes that a rounding), so the body meets
        // its feathered edge as the triangles did.
        const auto onPixels = [this](std::span<const Vec2> outline) {
            std::vector<Vec2> out;
            out.reserve(outline.size());
            for (Vec2 p : outline)
                out.push_back({static_cast<float>(static_cast<int>(p.x + snap)), static_cast<float>(static_cast<int>(p.y + snap))});
            return out;
        };
        const std::vector<Vec2> outerPixels = onPixels(outer), innerPixels = onPixels(inner);
        const bool hole = !inner.empty();
        if (!ConvexRows::IsConvex(outerPixels) || (hole && !ConvexRows::IsConvex(innerPixels))) return false;
        ConvexRows out(outerPixels);
        ConvexRows in(innerPixels);
        const int y0 = std::max(0, static_cast<int>(std::ceil(out.top() - 0.5f)));
        const int y1 = std::min(static_cast<int>(output.y), static_cast<int>(std::ceil(out.bottom() - 0.5f)));
        rows.clear();
        for (int y = y0; y < y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            float l = 0, r = 0, il = 0, ir = 0;
            if (!out.Span(yc, l, r)) continue;
            if (hole && in.Span(yc, il, ir) && il < ir) {
                AddRow(y, l, std::min(il, r));
                AddRow(y, std::max(ir, l), r);
            } else {
                AddRow(y, l, r);
            }
        }
        mesh.core.Clear();
        if (rows.empty()) return true;
        Flush();
        Settle();
        freshFrame = false;
        ++drawCalls;
        if (image.pixels) {
            SpanRaster raster = DirectRaster(image);
            for (const SDL_Rect& r : rows) raster.Row(r.y, r.x, r.x + r.w, color, color.a != 255);
            return true;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
        SDL_RenderFillRects(renderer, rows.data(), static_cast<int>(rows.size()));
        return true;
    }

    void Submit() {
        if (renderer) {
            Draw(mesh.core, !Opaque(mesh.core));
            Draw(mesh.fringe, true);
        }
        mesh.Clear();
    }

    void ApplyClip() {
        if (!renderer) return;
        Flush();
        Settle();  // the held-back clear and fill span the whole frame
        if (clips.empty()) {
            SDL_RenderSetClipRect(renderer, nullptr);
            rendererClip = {0, 0, INT_MAX, INT_MAX};
            return;
        }
        SDL_Rect r = PixelRect(clips.back());
        if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // empty clip: keep everything out
        SDL_RenderSetClipRect(renderer, &r);
        rendererClip = {r.x, r.y, r.x + r.w, r.y + r.h};
    }

    Vec2 Out(Vec2 p) const { return view.ToOutput(p); }
    float Out(float length) const { return length * view.scale; }
};

Canvas::Canvas(NativeRenderer* renderer, std::function<NativeSurface*()> pixels)
    : impl_(std::make_unique<Impl>(reinterpret_cast<SDL_Renderer*>(renderer), std::move(pixels))) {}

Canvas::~Canvas() = default;

const ViewTransform& Canvas::View() const { return impl_->view; }
Vec2 Canvas::OutputSize() const { return impl_->output; }

uint64_t Canvas::DrawCalls() const { return impl_->drawCalls + impl_->text.Blits(); }

void Canvas::ForgetCachedBase(bool textureLost) {
    impl_->baseValid = false;
    if (textureLost && impl_->base) {
        SDL_DestroyTexture(impl_->base);
        impl_->base = nullptr;
    }
}

void Canvas::Flush() {
    impl_->Settle();
    impl_->Flush();
}

void Canvas::BeginFrame(Color background, Color letterbox) {
    Flush();
    impl_->Refit();
    impl_->clips.clear();
    impl_->ApplyClip();
    if (!impl_->renderer) return;
    impl_->background = background.WithAlpha(255);
    impl_->letterbox = letterbox;
    impl_->pendingClear = true;
    impl_->freshFrame = true;
}

// The base is drawn into a texture that starts as the frame starts (the same
// clear and fill) and under the same clip, so copying it back whole and
// unblended gives the very pixels that drawing straight onto the frame would
// have. The clip is part of what the image shows, so it joins the key.
void Canvas::DrawCachedBase(std::span<const uint64_t> key, const std::function<void()>& draw) {
    Impl& m = *impl_;
    const int w = static_cast<int>(m.output.x), h = static_cast<int>(m.output.y);
    if (!m.renderer || !m.freshFrame || w <= 0 || h <= 0 || !m.EnsureBase(w, h)) {
        draw();
        return;
    }
    std::vector<uint64_t> fullKey(key.begin(), key.end());
    for (const Rect& c : m.clips)
        for (float f : {c.x, c.y, c.w, c.h}) fullKey.push_back(std::bit_cast<uint32_t>(f));
    fullKey.push_back(m.clips.size());
    const bool same = m.baseValid && fullKey == m.baseKey;
    if (!same) {
        if (SDL_SetRenderTarget(m.renderer, m.base) != 0) {
            draw();
            return;
        }
        m.pendingClear = false;  // the base starts with it, and covers the frame
        m.Clear();
        m.ApplyClip();  // a new target starts unclipped
        m.intoBase = true;
        draw();
        m.Flush();
        m.intoBase = false;
        SDL_SetRenderTarget(m.renderer, nullptr);
        m.baseKey = std::move(fullKey);
        m.baseValid = true;
    }
    m.pendingClear = false;
    SDL_RenderSetClipRect(m.renderer, nullptr);  // the whole image, bars included
    SDL_RenderCopy(m.renderer, m.base, nullptr, nullptr);
    m.ApplyClip();
    ++m.drawCalls;
    m.freshFrame = false;
}

void Canvas::FillRect(Rect rect, Color color) {
    if (!impl_->renderer || color.a == 0 || rect.w <= 0.0f || rect.h <= 0.0f) return;
    Rect o = impl_->view.ToOutputRect(rect);
    SDL_FRect r{o.x, o.y, o.w, o.h};
    impl_->Flush();
    impl_->Settle();
    ++impl_->drawCalls;
    impl_->freshFrame = false;
    if (PixelImage image; impl_->Reach(image)) {
        impl_->DirectRaster(image).Box(r.x, r.y, r.w, r.h, color, color.a != 255);
        return;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(impl_->renderer, &r);
}

void Canvas::FillRoundedRect(Rect rect, float radius, Color color) {
    if (color.a == 0 || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const std::vector<Vec2> outline = MeshBuilder::RoundedRect(impl_->view.ToOutputRect(rect), impl_->Out(radius));
    impl_->mesh.Convex(outline, color);
    impl_->FillRows(outline, {}, color);
    impl_->Submit();
}

void Canvas::StrokeRoundedRect(Rect rect, float radius, float width, Color color) {
    if (color.a == 0 || rect.w <= 0.0f || rect.h <= 0.0f || width <= 0.0f) return;
    FillBand(MeshBuilder::RoundedRect(impl_->view.ToOutputRect(rect), impl_->Out(radius)), impl_->Out(width), color);
}

void Canvas::FillCircle(Vec2 center, float radius, Color color) { FillEllipse(center, radius, radius, color); }

void Canvas::FillBand(std::span<const Vec2> outline, float width, Color color) {
    impl_->mesh.Band(outline, width, color);
    if (PixelImage image; impl_->RowsFor(color, image)) {
        std::vector<Vec2> inner, outer;
        MeshBuilder::BandEdges(outline, width, inner, outer);
        impl_->FillRows(outer, inner, color);
    }
    impl_->Submit();
}

void Canvas::StrokeCircle(Vec2 center, float radius, float width, Color color) {
    if (color.a == 0 || width <= 0.0f || radius <= 0.0f) return;
    if (width * 0.5f >= radius) {
        FillCircle(center, radius + width * 0.5f, color);
        return;
    }
    const float r = impl_->Out(radius);
    FillBand(MeshBuilder::Ellipse(impl_->Out(center), r, r), impl_->Out(width), color);
}

void Canvas::FillEllipse(Vec2 center, float radiusX, float radiusY, Color color) {
    if (color.a == 0 || radiusX <= 0.0f || radiusY <= 0.0f) return;
    const std::vector<Vec2> outline = MeshBuilder::Ellipse(impl_->Out(center), impl_->Out(radiusX), impl_->Out(radiusY));
    impl_->mesh.Convex(outline, color);
    impl_->FillRows(outline, {}, color);
    impl_->Submit();
}

void Canvas::FillPolygon(std::span<const Vec2> points, Color color) {
    if (color.a == 0 || points.size() < 3) return;
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(impl_->Out(p));
    impl_->mesh.Convex(out, color);
    impl_->FillRows(out, {}, color);
    impl_->Submit();
}

void Canvas::FillRing(std::span<const Vec2> outer, std::span<const Vec2> inner, Color color) {
    if (color.a == 0 || outer.size() < 3 || outer.size() != inner.size()) return;
    std::vector<Vec2> o, in;
    for (Vec2 p : outer) o.push_back(impl_->Out(p));
    for (Vec2 p : inner) in.push_back(impl_->Out(p));
    impl_->mesh.Ring(o, in, color);
    impl_->FillRows(o, in, color);
    impl_->Submit();
}

void Canvas::FillTriangles(std::span<const ColoredVertex> vertices) {
    std::vector<ColoredVertex> out(vertices.begin(), vertices.end());
    for (ColoredVertex& v : out) v.position = impl_->Out(v.position);
    impl_->mesh.Triangles(out);
    impl_->Submit();
}

void Canvas::Line(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 p = impl_->Out(a), q = impl_->Out(b);
    const Vec2 d = q - p;
    const float length = d.Length();
    float w = impl_->Out(width);
    if (color.a == 0 || length < 1e-4f || w <= 0.0f) return;
    if (w < 1.0f) {  // hairline: keep one pixel, fade by coverage
        color.a = static_cast<uint8_t>(color.a * w);
        w = 1.0f;
    }
    const Vec2 n{-d.y / length * w * 0.5f, d.x / length * w * 0.5f};
    const Vec2 quad[4] = {p + n, q + n, q - n, p - n};
    impl_->mesh.Convex(quad, color);
    impl_->Submit();
}

void Canvas::FillRadial(Vec2 center, float radius, float fraction, float startDegrees, Color color, bool clockwise) {
    if (color.a == 0 || radius <= 0.0f || !(fraction > 0.0f)) return;
    if (fraction >= 1.0f) {
        FillCircle(center, radius, color);
        return;
    }
    const float sweep = 2.0f * kPi * fraction * (clockwise ? 1.0f : -1.0f);
    const Vec2 c = impl_->Out(center);
    impl_->mesh.Fan(c, MeshBuilder::Arc(c, impl_->Out(radius), startDegrees * kDeg2Rad, sweep), color);
    impl_->Submit();
}

void Canvas::DrawText(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align,
                      Color outlineColor, float outlineWidth) {
    impl_->Flush();
    impl_->Settle();
    impl_->freshFrame = false;
    impl_->text.Draw(text, position, pixelSize, color, align, outlineColor, outlineWidth, impl_->view);
}

Vec2 Canvas::MeasureText(std::string_view text, float pixelSize) {
    // Measured at the reference size so that layout does not depend on the
    // window's scale.
    return impl_->fonts.Measure(text, pixelSize);
}

void Canvas::PushClip(Rect rect) {
    Rect o = impl_->view.ToOutputRect(rect);
    Rect bounds = impl_->clips.empty() ? Rect{0.0f, 0.0f, impl_->output.x, impl_->output.y} : impl_->clips.back();
    impl_->clips.push_back(Intersect(o, bounds));
    impl_->ApplyClip();
}

void Canvas::PopClip() {
    if (impl_->clips.empty()) {
        Log::Warning("canvas: PopClip without PushClip");
        return;
    }
    impl_->clips.pop_back();
    impl_->ApplyClip();
}

bool Canvas::SaveScreenshotPng(const std::string& path) {
    const int w = static_cast<int>(impl_->output.x), h = static_cast<int>(impl_->output.y);
    if (!impl_->renderer || w <= 0 || h <= 0) {
        Log::Error("screenshot: no rendered frame for '" + path + "'");
        return false;
    }
    Flush();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), w * 3) != 0) {
        Log::Error(std::string("screenshot: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    return WritePngFile(path, w, h, pixels.data(), w * 3);
}

std::optional<Color> Canvas::ReadPixel(int x, int y) {
    if (!impl_->renderer || x < 0 || y < 0 || x >= impl_->output.x || y >= impl_->output.y) return std::nullopt;
    Flush();
    const SDL_Rect r{x, y, 1, 1};
    uint8_t px[4] = {};
    if (SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return std::nullopt;
    return Color{px[0], px[1], px[2], px[3]};
}

}  // namespace eng
