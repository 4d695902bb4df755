/*
 * Draws one text or image component straight into a recording painter and checks the calls it
 * leaves, with no canvas, scene or input involved. The fixture's object and painter are new for
 * each test, but within a test both carry over, so the recorded calls are cleared between steps
 * that count them.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/RecordingPainter.h"

using namespace eng;

namespace {

class ElementDrawTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below `engine`: members are built in declaration order, and this one is built from
    // the engine.
    Object object{engine, nullptr, "element"};
    RecordingPainter painter;
};

}  // namespace

TEST_F(ElementDrawTest, RichTextRunsShareABaselineAndStackLines) {
    auto& text = object.AddComponent<UiText>("A<size=40>B</size>\nC");
    text.fontSize = 20;
    text.alignment = {HAlign::Left, VAlign::Top};
    text.Draw(painter, {{0, 0, 200, 200}, 1});
    ASSERT_EQ(painter.calls.size(), 3u);
    // Measured as 0.5 em wide and 1.25 em tall; the baseline is 0.8 of a
    // box down, set by the tallest run of the line.
    const auto& a = painter.calls[0];
    const auto& b = painter.calls[1];
    const auto& c = painter.calls[2];
    EXPECT_EQ(a.text, "A");
    // A's box is 25 tall and B's 50, so with B at y 0 the shared baseline is 40 and A starts at
    // 20. B's x of 10 is A's width, 0.5 * 20.
    EXPECT_FLOAT_EQ(a.rect.y + 25 * 0.8f, b.rect.y + 50 * 0.8f);
    EXPECT_FLOAT_EQ(b.rect.x, 10);
    EXPECT_EQ(b.size, 40);
    EXPECT_EQ(c.text, "C");
    // The second line starts below the tallest run of the first, 1.25 * 40, not below the default
    // size's 25.
    EXPECT_FLOAT_EQ(c.rect.y, 50);

    painter.calls.clear();
    text.text = "WIDE TEXT THAT OVERFLOWS";  // 24 bytes * 10 px = 240 > 120
    text.alignment = {HAlign::Center, VAlign::Middle};
    text.Draw(painter, {{0, 0, 120, 100}, 1});
    ASSERT_EQ(painter.calls.size(), 1u);
    // 20 * 120 / 240 gives 10; the text then fills the whole width, which is why even centred it
    // starts at x 0.
    EXPECT_FLOAT_EQ(painter.calls[0].size, 10);  // shrunk to fit
    EXPECT_FLOAT_EQ(painter.calls[0].rect.x, 0);
    EXPECT_EQ(text.PlainText(), "WIDE TEXT THAT OVERFLOWS");
}

TEST_F(ElementDrawTest, ImageFillBevelAndDisabledButton) {
    auto& image = object.AddComponent<UiImage>(Color::Rgb(0x40A0FF));
    image.bevel = 10;
    image.fill = UiImage::Fill::Horizontal;
    image.fillAmount = 0.25f;
    image.Draw(painter, {{0, 0, 200, 100}, 1});
    ASSERT_EQ(painter.Ops(), (std::vector<std::string>{"clip", "rrect", "rrect", "unclip"}));
    // A quarter of the 200 px width.
    EXPECT_FLOAT_EQ(painter.calls[0].rect.w, 50);
    EXPECT_EQ(painter.calls[1].rect.h, 100);  // darker lower edge behind the face
    // The bevel's 10 px come off the face's height.
    EXPECT_EQ(painter.calls[2].rect.h, 90);
    EXPECT_LT(painter.calls[1].color.b, painter.calls[2].color.b);

    painter.calls.clear();
    image.fillAmount = 0;  // empty bar draws nothing
    image.Draw(painter, {{0, 0, 200, 100}, 1});
    EXPECT_TRUE(painter.calls.empty());

    image.fill = UiImage::Fill::Radial;
    image.fillAmount = 0.5f;
    image.Draw(painter, {{0, 0, 200, 100}, 1});
    ASSERT_EQ(painter.Ops(), std::vector<std::string>{"radial"});
    // For a radial fill the painter records the filled fraction as `size`.
    EXPECT_FLOAT_EQ(painter.calls[0].size, 0.5f);

    painter.calls.clear();
    image.fill = UiImage::Fill::None;
    object.AddComponent<UiButton>().interactable = false;
    image.Draw(painter, {{0, 0, 200, 100}, 1});
    // The last call is the face, as the bevel's edge is drawn before it. Greying narrows the gap
    // between red and blue, which is 191 in the full colour.
    const Color face = painter.calls.back().color;
    EXPECT_LT(std::abs(face.r - face.b), std::abs(0x40 - 0xFF));  // greyed
}
