/*
 * Splits a label into lines of styled runs, measures them and paints them aligned in the
 * rectangle. Lines supplies the runs, MeasureLines the sizes at a given scale, and Draw may
 * measure twice: once at the tree's scale and again after shrinking. Measured sizes are matched to
 * runs by index, so both lists must come from the same Lines result.
 */
#include "platform/ui/UiText.h"

#include <algorithm>

#include "platform/ui/RichText.h"

namespace eng {
namespace {

// Share of a run's box above its baseline; runs of different sizes on one
// line sit on a common baseline.
constexpr float kAscent = 0.8f;
// At this floor a very long text can still overflow its rectangle.
constexpr float kMinShrink = 0.3f;

struct MeasuredLine {
    std::vector<Vec2> sizes;
    float width = 0, height = 0, ascent = 0;
};

// Multiplies two alphas as fractions of 255, rounding to nearest: 200 and 100 give 20127 / 255 =
// 78. A factor of 255 changes nothing.
uint8_t MulAlpha(uint8_t a, uint8_t k) { return static_cast<uint8_t>((a * k + 127) / 255); }

}  // namespace

std::string UiText::PlainText() const { return richText ? StripRichText(text) : text; }

std::vector<RichLine> UiText::Lines() const {
    // Runs start opaque because Draw multiplies color.a in later; keeping it here would apply the
    // fade twice.
    const Color opaque = color.WithAlpha(255);
    if (richText) return ParseRichText(text, fontSize, opaque);
    std::vector<RichLine> lines;
    size_t start = 0;
    // The <= lets a text ending in a newline yield a last empty line: "a\n" gives two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        RichLine line;
        if (end > start) line.push_back({text.substr(start, end - start), fontSize, opaque});
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

namespace {
Vec2 MeasureLines(Painter& painter, const std::vector<RichLine>& lines, float k, float fontSize,
                  std::vector<MeasuredLine>& out) {
    out.assign(lines.size(), {});
    float maxW = 0, totalH = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        MeasuredLine& m = out[i];
        for (const RichRun& run : lines[i]) {
            const Vec2 s = painter.MeasureText(run.text, run.size * k);
            m.sizes.push_back(s);
            m.width += s.x;
            m.ascent = std::max(m.ascent, s.y * kAscent);
            m.height = std::max(m.height, s.y);
        }
        // A line without runs has nothing to measure, so it takes a height from the font size: 32
        // at scale 1 gives 36.8.
        if (lines[i].empty()) m.height = m.ascent = fontSize * k * 1.15f;
        maxW = std::max(maxW, m.width);
        totalH += m.height;
    }
    return {maxW, totalH};
}
}  // namespace

void UiText::Draw(Painter& painter, const UiLayout& layout) {
    if (text.empty() || color.a == 0 || layout.scale <= 0) return;
    const std::vector<RichLine> lines = Lines();
    std::vector<MeasuredLine> measured;
    float k = layout.scale;
    Vec2 block = MeasureLines(painter, lines, k, fontSize, measured);
    const Rect& r = layout.rect;
    if (shrinkToFit && block.x > 0 && block.y > 0 && (block.x > r.w || block.y > r.h)) {
        // The tighter direction decides: a 200 x 50 block in a 100 x 40 rectangle gets min(0.5,
        // 0.8) = 0.5.
        k *= std::max(kMinShrink, std::min(r.w / block.x, r.h / block.y));
        block = MeasureLines(painter, lines, k, fontSize, measured);
    }
    float y = r.y;
    if (alignment.v == VAlign::Middle) y += (r.h - block.y) * 0.5f;
    if (alignment.v == VAlign::Bottom) y += r.h - block.y;
    const Color outlineTint = outlineColor.WithAlpha(MulAlpha(outlineColor.a, color.a));
    for (size_t i = 0; i < lines.size(); ++i) {
        const MeasuredLine& m = measured[i];
        float x = r.x;
        if (alignment.h == HAlign::Center) x += (r.w - m.width) * 0.5f;
        if (alignment.h == HAlign::Right) x += r.w - m.width;
        for (size_t j = 0; j < lines[i].size(); ++j) {
            const RichRun& run = lines[i][j];
            const Vec2 s = m.sizes[j];
            const Color tint = run.color.WithAlpha(MulAlpha(run.color.a, color.a));
            // Lowers smaller runs to the shared baseline: beside a run 40 high (ascent 32), one 20
            // high starts 32 - 16 = 16 further down.
            painter.DrawText(run.text, {x, y + m.ascent - s.y * kAscent}, run.size * k, tint, {}, outlineTint,
                             outlineWidth * k);
            x += s.x;
        }
        y += m.height;
    }
}

}  // namespace eng
