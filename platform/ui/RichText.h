#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// A stretch of text in one style.
struct RichRun {
    std::string text;
    float size = 0;  // reference pixels
    Color color;
    bool operator==(const RichRun&) const = default;
};
using RichLine = std::vector<RichRun>;

// Splits text with tags into lines of styled runs. Tags nest:
// <size=N> (pixels) or <size=N%> (of the enclosing size) ... </size>,
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>; <b>, <i>
// and their closers are accepted and ignored (the font is bold). A stray
// closer is dropped; anything else between angle brackets stays as text.
// '\n' starts a new line; an empty line is an empty vector.
std::vector<RichLine> ParseRichText(std::string_view text, float baseSize, Color baseColor);
// The text without its tags, lines joined with '\n'.
std::string StripRichText(std::string_view text);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; quotes allowed.
std::optional<Color> ParseRichColor(std::string_view value);

}  // namespace eng
