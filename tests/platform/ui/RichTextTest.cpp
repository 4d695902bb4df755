/*
 * Feeds marked-up strings to the rich text parser and compares the resulting lines of runs, each
 * with its own text, size and colour. Malformed input goes mostly through StripRichText, where the
 * plain result shows which tags were taken as markup and which were kept as text.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace eng;

TEST(RichText, NestedSizeAndColorRunsAndLines) {
    const Color base = Color::Rgb(0xFFFFFF);
    // Each closing tag returns to the enclosing style: after the red run the size is still 40, and
    // only the second closer brings back 20.
    auto lines = ParseRichText("Hi <size=40>big <color=#FF0000>red</color> still</size> end\n<color=yellow>x</color>",
                               20, base);
    ASSERT_EQ(lines.size(), 2u);
    const RichLine first{{"Hi ", 20, base},
                         {"big ", 40, base},
                         {"red", 40, Color::Rgb(0xFF0000)},
                         {" still", 40, base},
                         {" end", 20, base}};
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], (RichLine{{"x", 20, Color::Rgb(0xFFFF00)}}));

    // A percentage refers to the base size, so 50% of 30 is 15. The last two of eight hex digits
    // are the alpha.
    auto alpha = ParseRichText("<color=#11223380><size=50%>a</size></color>", 30, base);
    EXPECT_EQ(alpha[0], (RichLine{{"a", 15, Color::Rgb(0x112233, 0x80)}}));
}

TEST(RichText, PlainTextAndMalformedTags) {
    struct Case {
        const char* in;
        const char* plain;
    };
    const Case cases[] = {
        {"<size=60><color=#FFD23F>+120</color></size> coins", "+120 coins"},
        {"<b>Bold</b> and <i>it</i>", "Bold and it"},
        {"a < b > c", "a < b > c"},              // not tags
        {"<color=nope>x</color>", "<color=nope>x"},  // bad value stays as text; the stray closer is dropped
        {"<size=-3>x", "<size=-3>x"},
        {"unclosed <size=20", "unclosed <size=20"},
        {"</size>lone closer", "lone closer"},
        {"two\n\nlines", "two\n\nlines"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
    // The empty line between the two breaks counts as a line of its own.
    EXPECT_EQ(ParseRichText("a\n\nb", 10, {}).size(), 3u);
    // Each digit of the short form is doubled, so abc becomes AABBCC.
    EXPECT_EQ(ParseRichColor("#abc"), Color::Rgb(0xAABBCC));
    EXPECT_EQ(ParseRichColor("\"#00FF00\""), Color::Rgb(0x00FF00));
    // Five digits fit none of the hex forms, so the result is empty instead of a guessed colour.
    EXPECT_FALSE(ParseRichColor("#12345").has_value());
}
