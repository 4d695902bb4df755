/*
 * Draws shapes and text into offscreen images and checks single pixels, counts of pixels or whole
 * images. A test opens a frame with BeginFrame, draws through the painter it returns in reference
 * coordinates of 540 by 960, and reads back in output pixels, which differ when the target has
 * another size. Several tests draw the same scene in two ways, through the cached base or
 * straight, by the renderer or by direct writing, and require equal pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenTarget.h"

namespace eng {
namespace {

// The colours are opaque, so a fully covered pixel can be compared exactly, whatever was below it.
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{230, 20, 40, 255};
constexpr Color kBlue{20, 40, 200, 255};

Color Pixel(RenderTarget& t, int x, int y) {
    std::optional<Color> c = t.ReadPixel(x, y);
    EXPECT_TRUE(c.has_value()) << x << "," << y;
    // A failed read is reported but does not end the test; the fallback differs from the three
    // colours above, so a comparison with them fails too.
    return c.value_or(Color{1, 2, 3, 4});
}

TEST(CanvasTest, FilledCircleCoversItsCentreOnly) {
    OffscreenTarget target;
    ASSERT_TRUE(target.IsValid());
    Painter& p = target.BeginFrame(kBlack);
    p.FillCircle({270, 480}, 50, kRed);
    target.EndFrame();
    EXPECT_EQ(Pixel(target, 270, 480), kRed);
    // Sampled 3 pixels inside the radius, clear of the softened edge.
    EXPECT_EQ(Pixel(target, 270 + 47, 480), kRed);
    EXPECT_EQ(Pixel(target, 270, 480 - 47), kRed);
    EXPECT_EQ(Pixel(target, 270 + 60, 480), kBlack);
    // The point is about 53.7 from the centre, beyond the radius of 50, though each offset alone
    // is below 50.
    EXPECT_EQ(Pixel(target, 270 + 38, 480 + 38), kBlack);  // outside the circle, inside its box
}

TEST(CanvasTest, ReferenceSpaceScalesAndLetterboxes) {
    // Half the reference size in both directions, so the circle's centre lands at (135, 240) and
    // its radius becomes 25.
    OffscreenTarget half(270, 480);
    half.BeginFrame(kBlack).FillCircle({270, 480}, 50, kRed);
    EXPECT_EQ(Pixel(half, 135, 240), kRed);
    EXPECT_EQ(Pixel(half, 135 + 30, 240), kBlack);

    OffscreenTarget wide(960, 960);  // reference area is x 210..750
    // The clear colour fills the reference area alone and the bars stay black. Reference x 5 comes
    // out at 210 + 5 = 215.
    wide.BeginFrame(kBlue).FillRect({0, 0, 10, 10}, kRed);
    EXPECT_EQ(Pixel(wide, 100, 480), kBlack);  // bar
    EXPECT_EQ(Pixel(wide, 480, 480), kBlue);
    EXPECT_EQ(Pixel(wide, 215, 5), kRed);
}

TEST(CanvasTest, ShapesLandWhereTheySay) {
    OffscreenTarget target;
    Painter& p = target.BeginFrame(kBlack);
    p.FillRoundedRect({100, 100, 200, 100}, 30, kRed);
    p.FillRadial({270, 600}, 60, 0.25f, -90.0f, kBlue);  // from 12 o'clock to 3 o'clock
    // The ring is sampled at its nominal radius and at its centre, which must stay unpainted.
    p.StrokeCircle({270, 800}, 50, 10, kRed);
    p.Line({20, 900}, {120, 900}, 6, kBlue);
    EXPECT_EQ(Pixel(target, 200, 150), kRed);
    // The corner's arc is centred on (130, 130), and this point is about 39.6 from it, beyond the
    // radius of 30.
    EXPECT_EQ(Pixel(target, 102, 102), kBlack);  // rounded-off corner
    // The three samples lie about 35 from the centre, well within the radius of 60, in three
    // different quarters; only the upper right one is swept.
    EXPECT_EQ(Pixel(target, 270 + 25, 600 - 25), kBlue);
    EXPECT_EQ(Pixel(target, 270 - 25, 600 - 25), kBlack);
    EXPECT_EQ(Pixel(target, 270 + 25, 600 + 25), kBlack);
    EXPECT_EQ(Pixel(target, 270 + 50, 800), kRed);  // on the ring
    EXPECT_EQ(Pixel(target, 270, 800), kBlack);     // ring's hole
    EXPECT_EQ(Pixel(target, 70, 900), kBlue);
    EXPECT_EQ(Pixel(target, 70, 906), kBlack);
}

// The cached base must give the very pixels of drawing straight (edges
// included), be reused while its key holds and be redrawn when it changes.
TEST(CanvasTest, CachedBaseIsReusedWhileItsKeyHoldsAndMatchesDirectDrawing) {
    OffscreenTarget cached, direct;
    int draws = 0;
    // Each call is one whole frame: the base goes first, as caching needs, and a second circle
    // follows to show that drawing over a reused base works.
    const auto frame = [&](std::span<const uint64_t> key, Color base) {
        Painter& p = cached.BeginFrame(kBlack);
        p.DrawCachedBase(key, [&] {
            ++draws;
            // The counter tells whether the base was really drawn, and the fractional radius
            // leaves partly covered edge pixels that would give away a base blended differently.
            p.FillCircle({270, 480}, 50.3f, base);
        });
        p.FillCircle({270, 700}, 30, kBlue);
        cached.EndFrame();
    };
    // The keys differ in their last element alone, so the whole key has to be compared.
    const uint64_t first[] = {1, 2}, second[] = {1, 3};
    frame(first, kRed);
    frame(first, kBlue);  // same key: the red base is reused
    EXPECT_EQ(draws, 1);
    Painter& p = direct.BeginFrame(kBlack);
    p.FillCircle({270, 480}, 50.3f, kRed);
    p.FillCircle({270, 700}, 30, kBlue);
    direct.EndFrame();
    // The row crosses the circle from edge to edge, about 219.7 to 320.3, with background on both
    // sides.
    for (int x = 210; x < 330; ++x) ASSERT_EQ(Pixel(cached, x, 480), Pixel(direct, x, 480)) << x;
    EXPECT_EQ(Pixel(cached, 270, 700), kBlue);

    frame(second, kBlue);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Pixel(cached, 270, 480), kBlue);
    cached.ForgetCachedBase(true);  // the renderer lost its textures
    frame(second, kBlue);
    // The key did not change, so this extra draw comes from forgetting the base.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(Pixel(cached, 270, 480), kBlue);

    // After other drawing there is nothing to cache under: it draws straight.
    Painter& q = cached.BeginFrame(kBlack);
    q.FillRect({0, 0, 10, 10}, kRed);
    q.DrawCachedBase(second, [&] { ++draws; });
    // The key still matches the cached base, yet the callback ran, because a rectangle was already
    // on the frame.
    EXPECT_EQ(draws, 4);
}

// The game draws everything under the portrait clip: the base is cached
// under it too, with its clip as part of the key, and shows the same pixels.
TEST(CanvasTest, CachedBaseUnderAClipIsReusedAndMatchesDirectDrawing) {
    OffscreenTarget cached, direct;
    int draws = 0;
    const uint64_t key[] = {7};
    const auto frame = [&](OffscreenTarget& target, Rect clip, bool viaCache) {
        Painter& p = target.BeginFrame(kBlack);
        // The clip must be in force before the base is drawn, since it takes part in the key.
        p.PushClip(clip);
        const auto base = [&] {
            ++draws;
            p.FillCircle({270, 480}, 50.3f, kRed);
        };
        viaCache ? p.DrawCachedBase(key, base) : base();
        p.FillCircle({270, 700}, 30, kBlue);
        p.PopClip();
        target.EndFrame();
    };
    const Rect left{0, 0, 270, 960}, all{0, 0, 540, 960};
    frame(cached, left, true);
    frame(cached, left, true);
    EXPECT_EQ(draws, 1);
    frame(direct, left, false);
    // The range holds the circle's left edge near 219.7 as well as the clip's edge at 270.
    for (int x = 200; x < 340; ++x) ASSERT_EQ(Pixel(cached, x, 480), Pixel(direct, x, 480)) << x;
    EXPECT_EQ(Pixel(cached, 300, 480), kBlack);  // clipped away in the image as on the frame
    frame(cached, all, true);                     // another clip: drawn again
    // The counter is shared by both targets: one draw for the first cached frame, one for the
    // direct frame and one for the new clip.
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(Pixel(cached, 300, 480), kRed);
}

TEST(CanvasTest, TranslucentShapesBlendAndClipsRestrict) {
    OffscreenTarget target;
    Painter& p = target.BeginFrame(kBlack);
    p.FillCircle({100, 100}, 40, Color{255, 255, 255, 128});
    // Read while the frame is still open, so shapes drawn so far must already show. White at alpha
    // 128 over black gives about 128.
    Color c = Pixel(target, 100, 100);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);

    p.PushClip({0, 300, 270, 100});
    p.PushClip({200, 300, 200, 100});  // nested: intersection is x 200..270
    p.FillRect({0, 0, 540, 960}, kRed);
    p.PopClip();
    // After one pop the outer clip holds again, so this circle shows although it lies outside the
    // inner one.
    p.FillCircle({50, 350}, 20, kBlue);
    p.PopClip();
    EXPECT_EQ(Pixel(target, 230, 350), kRed);
    // Here x 300 is inside the inner clip only and, on the next line, x 150 inside the outer only;
    // neither may be painted.
    EXPECT_EQ(Pixel(target, 300, 350), kBlack);
    EXPECT_EQ(Pixel(target, 150, 350), kBlack);
    EXPECT_EQ(Pixel(target, 50, 350), kBlue);
    EXPECT_EQ(Pixel(target, 230, 500), kBlack);  // clip applied to the region only
}

// A frame of every kind of shape, opaque and translucent, under clips and
// over a cached base, drawn once by the renderer alone and once with the
// canvas writing the image itself: the pixels must not tell them apart.
TEST(CanvasTest, WritingTheImageDirectlyGivesTheRenderersPixels) {
    const auto scene = [](OffscreenTarget& t) {
        Painter& p = t.BeginFrame({30, 20, 60, 255});
        const uint64_t key[] = {3};
        p.DrawCachedBase(key, [&] { p.FillRoundedRect({40, 60, 300, 200}, 24, {200, 90, 40, 140}); });
        const Color half{240, 240, 255, 120}, solid{20, 200, 120, 255};
        // The first pass is translucent and the second opaque, 420 lower. At a third of the
        // reference size that is exactly 140 pixels, so both passes meet the pixel grid in the
        // same way.
        for (int i = 0; i < 2; ++i) {
            const Color c = i == 0 ? half : solid;
            const float dy = 420.0f * i;
            p.FillRoundedRect({30.3f, 37.5f + dy, 480, 49}, 24.5f, c);
            p.StrokeRoundedRect({36, 42 + dy, 468, 39}, 19, 4.5f, c.WithAlpha(200));
            // One rectangle has fractional edges and the next falls on whole output pixels, to
            // cover both soft and sharp borders.
            p.FillRect({10.25f, 120.5f + dy, 200.5f, 30.75f}, c);
            p.FillRect({300, 120 + dy, 200, 30}, c);
            p.FillCircle({120, 240 + dy}, 61.7f, c);
            p.StrokeCircle({330, 240 + dy}, 50.2f, 7.3f, c);
            p.FillEllipse({450, 300 + dy}, 60, 22.5f, c);
            const Vec2 poly[] = {{20, 300 + dy}, {160, 330 + dy}, {90, 400 + dy}};
            p.FillPolygon(poly, c);
            // The four lines cover a nearly level one thinner than a pixel, a level, an upright
            // and a slanted one.
            p.Line({200, 330 + dy}, {520, 331 + dy}, 0.6f, c);
            p.Line({200, 345 + dy}, {520, 345 + dy}, 3, c);
            p.Line({250, 350 + dy}, {250, 410 + dy}, 2.5f, c);
            p.Line({270, 352 + dy}, {400, 400 + dy}, 5, c);
            p.FillRadial({470, 380 + dy}, 30, 0.6f, -90, c);
            // Colour and alpha both differ from corner to corner, so each channel has to be
            // interpolated.
            const ColoredVertex tri[] = {{{300, 360 + dy}, {255, 0, 0, 255}}, {{380, 370 + dy}, {0, 255, 0, 90}}, {{320, 415 + dy}, {0, 0, 255, 200}}};
            p.FillTriangles(tri);
            std::vector<Vec2> outer, inner;  // a flat ring seen at a slant
            for (int k = 0; k < 40; ++k) {
                const float a = 2.0f * kPi * static_cast<float>(k) / 40.0f;
                // The outer ellipse is 200 by 70 and the inner 180 by 60, so the band is wider at
                // its sides than at top and bottom; the shared cosine term slants both.
                outer.push_back({270 + 200 * std::cos(a), 200 + dy + 70 * std::sin(a) + 8 * std::cos(a)});
                inner.push_back({270 + 180 * std::cos(a), 200 + dy + 60 * std::sin(a) + 8 * std::cos(a)});
            }
            p.FillRing(outer, inner, c.WithAlpha(i == 0 ? 100 : 255));
            // The clip cuts through both shapes that follow.
            p.PushClip({100, 200 + dy, 250, 120});
            p.FillCircle({110, 260 + dy}, 45, c.WithAlpha(170));
            p.FillRoundedRect({260, 190 + dy, 120, 80}, 10, c.WithAlpha(90));
            p.PopClip();
        }
        t.EndFrame();
    };
    // The last argument chooses the path: false leaves the drawing to the renderer, true lets the
    // canvas write the image.
    OffscreenTarget library(180, 320, false), direct(180, 320, true);
    scene(library);
    scene(direct);
    int differ = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 180; ++x) differ += Pixel(library, x, y) != Pixel(direct, x, y);
    EXPECT_EQ(differ, 0);
    // Two blank images would also be equal, so these two samples prove that the scene was drawn.
    EXPECT_EQ(Pixel(direct, 153, 209), (Color{20, 200, 120, 255}));  // on the opaque ring (460, 628)
    EXPECT_EQ(Pixel(direct, 66, 193), (Color{30, 20, 60, 255}));     // in its hole (200, 580)
}

TEST(CanvasTest, GradientInterpolatesVertically) {
    OffscreenTarget target;
    Painter& p = target.BeginFrame(kBlack);
    p.FillRectGradient({0, 0, 540, 200}, Color{0, 0, 0, 255}, Color{0, 200, 0, 255});
    EXPECT_LT(Pixel(target, 270, 10).g, 30);
    // Row 100 is halfway down the 200 rows, hence about half of the final green of 200.
    EXPECT_NEAR(Pixel(target, 270, 100).g, 100, 6);
    EXPECT_GT(Pixel(target, 270, 190).g, 170);
}

TEST(TextTest, MeasureGrowsWithLengthSizeAndLines) {
    OffscreenTarget target;
    // Measuring needs no open frame.
    Painter& p = target.GetPainter();
    Vec2 one = p.MeasureText("8", 32), four = p.MeasureText("8888", 32);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(four.x, one.x * 3.0f);
    EXPECT_GT(p.MeasureText("8", 64).x, one.x * 1.5f);
    EXPECT_GT(p.MeasureText("88\n88", 32).y, one.y * 1.8f);
    // The width of a text is that of its widest line, so a second equal line adds height and no
    // width.
    EXPECT_NEAR(p.MeasureText("88\n88", 32).x, p.MeasureText("88", 32).x, 0.5f);
}

TEST(TextTest, DrawsAlignedTextWithOutline) {
    OffscreenTarget target;
    Painter& p = target.BeginFrame(kBlack);
    const Vec2 size = p.MeasureText("WWW", 60);
    // Right and bottom alignment put the text to the left of and above the anchor.
    p.DrawText("WWW", {270, 480}, 60, kRed, {HAlign::Right, VAlign::Bottom}, kBlue, 4);
    int red = 0, blue = 0, leaked = 0;
    for (int y = 380; y < 580; y += 2) {
        for (int x = 100; x < 440; x += 2) {
            Color c = Pixel(target, x, y);
            // The measured box is widened by 5 on each side to hold the outline of 4.
            bool inside = x <= 275 && y <= 485 && x >= 270 - size.x - 5 && y >= 480 - size.y - 5;
            // Blended edge pixels count as neither colour, but they are still tested for lying
            // outside the box.
            if (c == kRed) ++red;
            if (c == kBlue) ++blue;
            if (!(c == kBlack) && !inside) ++leaked;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(leaked, 0);
}

TEST(TextTest, MissingFontStillMeasuresAndWarnsOnce) {
    // The log is shared, so it is cleared to count this test's warnings alone.
    Log::Clear();
    FontLibrary fonts({"/nonexistent/font.ttf"});
    EXPECT_FALSE(fonts.Available());
    Vec2 a = fonts.Measure("abc", 20), b = fonts.Measure("abcdef", 20);
    EXPECT_GT(a.x, 0.0f);
    EXPECT_GT(a.y, 0.0f);
    EXPECT_GT(b.x, a.x);
    EXPECT_EQ(fonts.Font(20), nullptr);
    // Several calls above needed the font, yet they leave a single warning.
    EXPECT_EQ(Log::Count("no font could be opened"), 1);
}

}  // namespace
}  // namespace eng
