/*
 * Turns tagged text into lines of styled runs. ParseRichText() drives a Parser whose Run() scans
 * from left to right: newlines open lines, recognised tags push or pop size and colour, and other
 * stretches go to Append() in the style then on top of the stacks. ParseRichColor() also serves
 * the colour tags, and StripRichText() reuses the whole parse, so it drops just the tags that
 * ParseRichText() consumes.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace eng {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"white", 0xFFFFFF},   {"black", 0x000000}, {"red", 0xFF0000},     {"green", 0x008000},
    {"blue", 0x0000FF},    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"cyan", 0x00FFFF},    {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF},
    {"grey", 0x808080},    {"gray", 0x808080},  {"lime", 0x00FF00},    {"brown", 0xA52A2A},
    {"maroon", 0x800000},  {"navy", 0x000080},  {"olive", 0x808000},   {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"lightblue", 0xADD8E6},
}};

// Strips one matching pair; the length check keeps a lone quote from counting as both opener and
// closer.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Fails on empty input, on a non-hex character and on a value over 32 bits. The number of digits
// is left for the caller to check.
std::optional<uint32_t> Hex(std::string_view digits) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Within a size of 40, '150%' gives 60 and '24' gives 24; zero, negative numbers and a lone '%'
// are refused.
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || value <= 0) return std::nullopt;
    return percent ? current * value / 100.0f : value;
}

struct Parser {
    float baseSize;
    Color baseColor;
    // Size and colour have separate stacks, so their tags may close in either order.
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<RichLine> lines{RichLine{}};

    float size() const { return sizes.empty() ? baseSize : sizes.back(); }
    Color color() const { return colors.empty() ? baseColor : colors.back(); }

    void Append(std::string_view s) {
        RichLine& line = lines.back();
        // Text in an unchanged style extends the last run, so a refused tag does not split it.
        if (line.empty() || line.back().size != size() || line.back().color != color())
            line.push_back({std::string(), size(), color()});
        line.back().text.append(s);
    }

    // True when the tag was understood (and consumed).
    bool Tag(std::string_view tag) {
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return true;
        if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag.starts_with("size=")) {
            auto v = ParseSize(tag.substr(5), size());
            if (v) sizes.push_back(*v);
            return v.has_value();
        }
        if (tag.starts_with("color=")) {
            auto c = ParseRichColor(tag.substr(6));
            if (c) colors.push_back(*c);
            return c.has_value();
        }
        return false;
    }

    void Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char ch = text[i];
            if (ch == '\n') {
                lines.emplace_back();
                ++i;
                continue;
            }
            if (ch == '<') {
                const size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Searching from i + 1 takes at least one character, so a refused '<' becomes text and
            // the loop moves on. 'a<3' goes in as 'a' and '<3', which Append() joins.
            size_t next = text.find_first_of("<\n", i + 1);
            if (next == std::string_view::npos) next = text.size();
            Append(text.substr(i, next - i));
            i = next;
        }
        for (RichLine& line : lines) std::erase_if(line, [](const RichRun& r) { return r.text.empty(); });
    }
};

}  // namespace

std::optional<Color> ParseRichColor(std::string_view value) {
    value = Unquote(value);
    if (value.starts_with("#")) {
        std::string_view d = value.substr(1);
        auto hex = Hex(d);
        if (!hex) return std::nullopt;
        if (d.size() == 6) return Color::Rgb(*hex);
        // The low byte is alpha: #11223380 gives rgb 0x112233 and alpha 0x80.
        if (d.size() == 8) return Color::Rgb(*hex >> 8, static_cast<uint8_t>(*hex & 0xFF));
        if (d.size() == 3) {
            const uint32_t r = (*hex >> 8) & 0xF, g = (*hex >> 4) & 0xF, b = *hex & 0xF;
            // Multiplying by 0x11 doubles a digit: #F80 becomes FF, 88, 00.
            return Color::Rgb((r * 0x11) << 16 | (g * 0x11) << 8 | (b * 0x11));
        }
        return std::nullopt;
    }
    // Names must match exactly, case included, so 'Red' is not found.
    for (const auto& named : kNamedColors)
        if (named.name == value) return Color::Rgb(named.rgb);
    return std::nullopt;
}

std::vector<RichLine> ParseRichText(std::string_view text, float baseSize, Color baseColor) {
    // `lines` keeps its default of one empty line, so empty text gives one empty line and
    // lines.back() is valid from the start.
    Parser parser{baseSize, baseColor, {}, {}};
    parser.Run(text);
    return std::move(parser.lines);
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The size and colour given here only style the runs; they do not affect which tags are
    // accepted.
    const auto lines = ParseRichText(text, 1, {});
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        for (const RichRun& run : lines[i]) out += run.text;
    }
    return out;
}

}  // namespace eng
