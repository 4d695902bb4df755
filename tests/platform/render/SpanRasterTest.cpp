#include "platform/render/SpanRaster.h"
#include "platform/render/SoftwareBatch.h"
#include "platform/render/MeshBuilder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace eng {
namespace {

constexpr int kW = 96, kH = 80;

// The library's software renderer on a surface of its own, beside our
// rasteriser on a copy of the same background: both are given the same
// triangles and must agree on every pixel.
struct SideBySide {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<uint32_t> ours = std::vector<uint32_t>(static_cast<size_t>(kW) * kH);

    SideBySide() {
        // A background with every level in play, opaque as a frame is.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) Pixels()[y * kW + x] = 0xFF000000u | (x * 37 % 256) << 16 | (y * 53 % 256) << 8 | ((x + y) * 11 % 256);
        std::copy(Pixels(), Pixels() + ours.size(), ours.begin());
    }
    ~SideBySide() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    uint32_t* Pixels() { return static_cast<uint32_t*>(surface->pixels); }

    // Without indices, every three vertices are a triangle.
    void Draw(const std::vector<ColoredVertex>& v, bool blend, PixelBox clip = {0, 0, kW, kH}, std::vector<int> indices = {}) {
        if (indices.empty())
            for (int i = 0; i < static_cast<int>(v.size()); ++i) indices.push_back(i);
        std::vector<SDL_Vertex> sdl;
        for (const ColoredVertex& c : v) sdl.push_back({{c.position.x, c.position.y}, {c.color.r, c.color.g, c.color.b, c.color.a}, {0, 0}});
        const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        SDL_RenderSetClipRect(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, nullptr, sdl.data(), static_cast<int>(sdl.size()), indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(renderer);
        SpanRaster raster({ours.data(), kW, kH, kW, true}, clip);
        SoftwareBatch::Draw(raster, v, indices, blend);
    }

    // Pixels that differ, and the largest difference of a channel.
    std::pair<int, int> Differences() {
        int count = 0, most = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            int worst = 0;
            for (int shift : {0, 8, 16, 24}) worst = std::max(worst, std::abs(int((Pixels()[i] >> shift) & 255) - int((ours[i] >> shift) & 255)));
            count += worst > 0;
            most = std::max(most, worst);
        }
        return {count, most};
    }
    int Changed(const std::vector<uint32_t>& before) const {
        int n = 0;
        for (size_t i = 0; i < ours.size(); ++i) n += ours[i] != before[i];
        return n;
    }
};

std::vector<ColoredVertex> RandomTriangles(std::mt19937& rng, int count, float lo, float hi, bool feathered) {
    std::uniform_real_distribution<float> pos(lo, hi);
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<ColoredVertex> v;
    for (int t = 0; t < count; ++t) {
        const Color base{uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(level(rng))};
        for (int k = 0; k < 3; ++k) {
            // A feathered edge keeps its colour and fades one corner out;
            // other triangles mix every channel.
            Color c = feathered ? (k == 2 ? base.WithAlpha(0) : base)
                                : Color{uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(level(rng))};
            v.push_back({{pos(rng), pos(rng)}, c});
        }
    }
    return v;
}

TEST(SpanRaster, TrianglesMatchTheSoftwareRendererPixelForPixel) {
    std::mt19937 rng(7);
    for (bool blend : {true, false}) {
        for (bool feathered : {true, false}) {
            SideBySide s;
            ASSERT_NE(s.renderer, nullptr);
            const std::vector<uint32_t> before = s.ours;
            s.Draw(RandomTriangles(rng, 60, -10.0f, 100.0f, feathered), blend);
            // Thin slivers, as the feathered edges are.
            std::vector<ColoredVertex> thin;
            for (int i = 0; i < 40; ++i) {
                const float x = 3.0f + 2.1f * i, y = 5.0f + 1.7f * i;
                const Color c{uint8_t(40 + 5 * i), 200, 90, 180};
                thin.push_back({{x, y}, c});
                thin.push_back({{x + 30.5f, y + 9.25f}, c});
                thin.push_back({{x + 0.75f, y + 1.5f}, c.WithAlpha(0)});
            }
            s.Draw(thin, blend);
            const auto [count, most] = s.Differences();
            EXPECT_LE(most, 1) << "blend " << blend << " feathered " << feathered << ": " << count << " pixels differ";
            EXPECT_EQ(count, 0) << "blend " << blend << " feathered " << feathered;
            EXPECT_GT(s.Changed(before), 1500);
        }
    }
}

// Two triangles in a row that make an upright rectangle of one colour are
// filled as a rectangle by the library (with its own rounding and
// blending); pairs that only nearly do, or differ in colour, stay triangles.
TEST(SpanRaster, UprightOneColourQuadsAreFilledAsTheLibraryFillsThem) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-8.0f, 90.0f), size(0.0f, 30.0f);
    std::uniform_int_distribution<int> level(0, 255), kind(0, 3);
    for (bool blend : {true, false}) {
        SideBySide s;
        const std::vector<uint32_t> before = s.ours;
        std::vector<ColoredVertex> v;
        std::vector<int> indices;
        for (int q = 0; q < 50; ++q) {
            const float x = pos(rng), y = pos(rng);
            const float w = q % 7 == 3 ? 0.0f : size(rng), h = q % 7 == 5 ? 0.0f : size(rng);  // flat ones too
            const Color c{uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(level(rng)), uint8_t(blend ? level(rng) : 255)};
            const int k = kind(rng);
            const Color last = k == 3 ? c.WithAlpha(uint8_t(c.a / 2)) : c;  // not of one colour
            const float skew = k == 2 ? 0.25f : 0.0f;                           // not upright
            const int b = static_cast<int>(v.size());
            v.insert(v.end(), {{{x, y}, c}, {{x + w, y}, c}, {{x + w + skew, y + h}, c}, {{x, y + h}, last}});
            // A fan (as shapes are) or a strip order.
            const std::vector<int> order = k == 1 ? std::vector<int>{0, 1, 2, 2, 3, 0} : std::vector<int>{0, 1, 2, 0, 2, 3};
            for (int o : order) indices.push_back(b + o);
        }
        s.Draw(v, blend, {0, 0, kW, kH}, indices);
        const auto [count, most] = s.Differences();
        EXPECT_EQ(count, 0) << "blend " << blend << ", at most " << most << " levels apart";
        EXPECT_GT(s.Changed(before), 1500);
    }
}

// A feathered disc and ring as the canvas batches them (body and fringe,
// corners shared between triangles, half a pixel of snap).
TEST(SpanRaster, FeatheredShapesMatchAsTheCanvasBatchesThem) {
    for (const Color c : {Color{240, 240, 255, 120}, Color{20, 200, 120, 255}}) {
        SideBySide s;
        MeshBuilder mesh;
        mesh.Convex(MeshBuilder::Ellipse({40.0f, 30.0f}, 20.6f, 20.6f), c);
        mesh.Band(MeshBuilder::Ellipse({60.0f, 50.0f}, 16.7f, 12.0f), 2.4f, c);
        std::vector<ColoredVertex> v;
        std::vector<int> indices;
        for (const Mesh* part : {&mesh.core, &mesh.fringe}) {
            const int base = static_cast<int>(v.size());
            for (ColoredVertex x : part->vertices) v.push_back({{x.position.x + 0.5f, x.position.y + 0.5f}, x.color});
            for (int i : part->indices) indices.push_back(base + i);
        }
        s.Draw(v, true, {0, 0, kW, kH}, indices);
        const auto [count, most] = s.Differences();
        EXPECT_EQ(count, 0) << "alpha " << int(c.a) << ", at most " << most << " levels apart";
    }
}

TEST(SpanRaster, ClipsAtTheImageAndTheClipBox) {
    std::mt19937 rng(11);
    SideBySide s;
    const std::vector<uint32_t> before = s.ours;
    const PixelBox clip{17, 9, 61, 47};
    s.Draw(RandomTriangles(rng, 80, -60.0f, 160.0f, false), true, clip);
    const auto [count, most] = s.Differences();
    EXPECT_LE(most, 1) << count << " pixels differ";
    EXPECT_GT(s.Changed(before), 100);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool outside = x < clip.x0 || x >= clip.x1 || y < clip.y0 || y >= clip.y1;
            if (outside) {
                ASSERT_EQ(s.ours[y * kW + x], before[y * kW + x]) << x << "," << y;
            }
        }
    }
}

// Corners on a coarse grid of whole pixels: flat tops and bottoms, two
// corners on one row, middle corners above or below a clip that cuts the
// triangle (the rows are walked in two halves split at the middle corner).
TEST(SpanRaster, FlatEdgesAndCornersBeyondTheClipMatch) {
    std::mt19937 rng(23);
    std::uniform_int_distribution<int> grid(-2, 12);
    std::uniform_int_distribution<int> level(0, 255);
    for (const PixelBox clip : {PixelBox{0, 0, kW, kH}, PixelBox{13, 21, 70, 52}}) {
        SideBySide s;
        std::vector<ColoredVertex> v;
        for (int t = 0; t < 120; ++t) {
            const Color c{uint8_t(level(rng)), 120, uint8_t(level(rng)), uint8_t(level(rng))};
            for (int k = 0; k < 3; ++k) v.push_back({{grid(rng) * 8.0f, grid(rng) * 7.0f}, k == 2 ? c.WithAlpha(0) : c});
        }
        s.Draw(v, true, clip);
        const auto [count, most] = s.Differences();
        EXPECT_EQ(count, 0) << "clip " << clip.x0 << "," << clip.y0 << ": at most " << most << " levels apart";
    }
}

TEST(SpanRaster, DegenerateAndOffImageTrianglesDrawNothing) {
    SideBySide s;
    const std::vector<uint32_t> before = s.ours;
    const Color c{200, 10, 10, 255};
    const float nan = std::nanf("");
    const std::vector<ColoredVertex> nothing{
        {{10, 10}, c}, {{50, 50}, c}, {{30, 30}, c},           // on one line
        {{5, 5}, c},   {{5, 5}, c},   {{5, 5}, c},             // one point
        {{20, 20}, c}, {{20.9f, 60}, c}, {{20.4f, 30}, c},     // within one pixel column
        {{-50, -5}, c}, {{-10, -40}, c}, {{-30, -1}, c},       // above and left of the image
        {{200, 10}, c}, {{300, 70}, c}, {{250, 90}, c},        // right of it
        {{1e30f, 1e30f}, c}, {{-1e30f, 1e30f}, c}, {{1e30f, 2e30f}, c},
    };
    SpanRaster raster({s.ours.data(), kW, kH, kW, true}, {0, 0, kW, kH});
    for (size_t i = 0; i + 2 < nothing.size(); i += 3) raster.Triangle(nothing[i], nothing[i + 1], nothing[i + 2], false);
    raster.Triangle({{nan, 3}, c}, {{40, nan}, c}, {{nan, nan}, c}, true);
    SpanRaster empty({s.ours.data(), kW, kH, kW, true}, {30, 30, 30, 60});
    empty.Triangle({{0, 0}, c}, {{90, 0}, c}, {{0, 70}, c}, false);
    EXPECT_EQ(s.Changed(before), 0);
}

// Every translucent level over a spread of backgrounds, against the
// library's own blit of a translucent pixel (what it does with each
// triangle's temporary image).
TEST(SpanRaster, BlendsAsTheLibraryBlitsATranslucentPixel) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(src && dst);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    int wrong = 0;
    for (int level = 0; level < 256; level += 3) {
        for (int back = 0; back < 256; back += 5) {
            auto* s = static_cast<uint32_t*>(src->pixels);
            auto* d = static_cast<uint32_t*>(dst->pixels);
            const uint32_t background = uint32_t(back) << 24 | uint32_t(back) << 16 | uint32_t(255 - back) << 8 | 7u;
            for (uint32_t a = 0; a < 256; ++a) {
                s[a] = a << 24 | uint32_t(level) << 16 | uint32_t(255 - level) << 8 | uint32_t(level / 2);
                d[a] = background;
            }
            SDL_BlitSurface(src, nullptr, dst, nullptr);
            for (uint32_t a = 0; a < 256; ++a) {
                const Color c{uint8_t(level), uint8_t(255 - level), uint8_t(level / 2), uint8_t(a)};
                wrong += SpanRaster::Blend(background, c) != d[a];
            }
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    EXPECT_EQ(wrong, 0);
}

TEST(SpanRaster, RowsFillAndBlendWithinTheClip) {
    std::vector<uint32_t> px(10 * 4, 0xFF204060u);
    SpanRaster raster({px.data(), 10, 4, 10, false}, {2, 0, 8, 3});
    raster.Row(1, -5, 50, {255, 0, 0, 255}, false);
    raster.Row(2, 0, 5, {0, 0, 255, 128}, true);
    raster.Row(3, 0, 10, {9, 9, 9, 255}, false);  // outside the clip
    EXPECT_EQ(px[1 * 10 + 1], 0xFF204060u);
    EXPECT_EQ(px[1 * 10 + 2], 0x00FF0000u);  // no alpha byte in this image
    EXPECT_EQ(px[1 * 10 + 7], 0x00FF0000u);
    EXPECT_EQ(px[1 * 10 + 8], 0xFF204060u);
    EXPECT_EQ(px[2 * 10 + 3], SpanRaster::Blend(0xFF204060u, {0, 0, 255, 128}));
    EXPECT_EQ(px[2 * 10 + 5], 0xFF204060u);
    EXPECT_EQ(px[3 * 10 + 4], 0xFF204060u);
}

}  // namespace
}  // namespace eng
