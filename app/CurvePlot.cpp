/*
 * Draws one page from a run's fight records: a summary title and legend, then a log-scale chart of
 * both healths with a strip of results, then a linear chart of their ratio. Save opens an
 * offscreen target and passes its painter to Draw, which calls the chart helpers from top to
 * bottom. The helpers share the fixed layout rectangles and RowX, so a given fight has the same x
 * in both charts, the strip and the axis labels. Coordinates are in the 540 x 960 reference area,
 * not in output pixels.
 */
#include "app/CurvePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"

namespace {

using eng::Color;
using eng::Rect;
using eng::Vec2;

const Color kBackground = Color::Rgb(0x14182e);
const Color kFrame = Color::Rgb(0x3a4266);
const Color kGrid = Color::Rgb(0x262c4a);
const Color kText = Color::Rgb(0xe8ecff);
const Color kMuted = Color::Rgb(0x9aa3c7);
const Color kBoard = Color::Rgb(0x4fa3ff);
const Color kEnemy = Color::Rgb(0xff6b5e);
const Color kWin = Color::Rgb(0x5fd37a);
const Color kLose = Color::Rgb(0xff4d6a);
const Color kTimeout = Color::Rgb(0xffc94d);
const Color kBoss = Color::Rgb(0xc084fc);

// The three areas share x and width, which keeps a fight's points in one vertical line. Change
// them together. The 62 units on the left hold the value labels, which end 6 units before the
// edge.
const Rect kHealthChart{62, 120, 458, 430};
const Rect kResultStrip{62, 566, 458, 18};
const Rect kRatioChart{62, 640, 458, 270};
constexpr float kRatioTop = 3.0f;  // ratios above are drawn on the top edge

// Any result other than "win" or "lose", an empty one included, gets the timeout colour.
Color ResultColor(const LevelRecord& r) {
    if (r.result == "win") return kWin;
    if (r.result == "lose") return kLose;
    return kTimeout;
}

// Shortens axis values: 700 stays "700", 1500 becomes "1.5K" and 2000000 becomes "2M".
std::string Number(double v) {
    char buffer[32];
    if (v >= 1e6) std::snprintf(buffer, sizeof buffer, "%gM", v / 1e6);
    else if (v >= 1e3) std::snprintf(buffer, sizeof buffer, "%gK", v / 1e3);
    else std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Row index -> x inside `area`; one row sits in the middle.
float RowX(const Rect& area, size_t index, size_t count) {
    // Also keeps count - 1 from being zero in the division below. With 5 rows, index 1 lies a
    // quarter of the way across.
    if (count <= 1) return area.x + area.w / 2;
    return area.x + area.w * static_cast<float>(index) / static_cast<float>(count - 1);
}

// Maps a health value to a y inside an area: lo falls on the bottom edge and hi on the top edge.
// The two bounds must differ, because Y divides by their distance.
struct LogScale {
    double lo = 0, hi = 1;  // log10 bounds
    float Y(const Rect& area, double value) const {
        // The logarithm of zero is minus infinity, so values below 1 count as 1. HealthScale
        // clamps the same way, which keeps the points within its bounds.
        const double v = std::log10(std::max(value, 1.0));
        return area.y + area.h - static_cast<float>((v - lo) / (hi - lo)) * area.h;
    }
};

// Bounds a little outside the smallest and largest value, at least a
// factor of two apart, so a flat curve still fills the chart.
LogScale HealthScale(const std::vector<LevelRecord>& records) {
    // These are logarithms: top starts at 1, so the chart reaches at least a health of 10, while
    // bottom starts far above any real value and needs at least one record to come down.
    double top = 1, bottom = 1e30;
    for (const LevelRecord& r : records) {
        for (float v : {r.boardHealth, r.enemyHealth}) {
            top = std::max(top, std::log10(std::max(static_cast<double>(v), 1.0)));
            bottom = std::min(bottom, std::log10(std::max(static_cast<double>(v), 1.0)));
        }
    }
    // Five percent of the span, or more when the span is under about 0.3 (a factor of two). If
    // every value is 1000, the span is 0 and the pad 0.17, so the bounds are 2.83 and 3.17,
    // roughly 680 to 1480. The added 0.02 keeps the pad above zero.
    const double pad = std::max(0.05 * (top - bottom), 0.5 * std::max(0.0, 0.3 - (top - bottom)) + 0.02);
    return {bottom - pad, top + pad};
}

void Frame(eng::Painter& p, const Rect& area) {
    p.FillRect(area, kBackground.Scaled(0.8f));
    p.StrokeRoundedRect(area, 2, 1.5f, kFrame);
}

// Every sixth level is a boss level.
bool IsBossRow(const LevelRecord& r) { return r.level > 0 && r.level % 6 == 0; }

// A faint column behind each boss fight, so the walls of the curve show.
void BossColumns(eng::Painter& p, const Rect& area, const std::vector<LevelRecord>& records) {
    const size_t n = records.size();
    // About one row's spacing, but never thinner than 1.5 units on long runs. The inner maximum
    // avoids a division by zero, since RatioChart calls this for an empty run too.
    const float width = std::max(1.5f, area.w / static_cast<float>(std::max<size_t>(n, 1)));
    for (size_t i = 0; i < n; ++i)
        if (IsBossRow(records[i]))
            p.FillRect({RowX(area, i, n) - width / 2, area.y, width, area.h}, kBoss.WithAlpha(56));
}

void HealthGrid(eng::Painter& p, const LogScale& scale) {
    // Starts at the power of ten at or below the lower bound and skips lines that fall under it.
    // For bounds 2.83 and 3.17 it draws 700 and 1000; 1500 is already too high.
    for (double decade = std::floor(scale.lo); decade <= scale.hi; decade += 1) {
        const bool fine = scale.hi - scale.lo <= 1.5;  // a narrow range gets more lines
        for (double step : {1.0, 1.5, 2.0, 3.0, 5.0, 7.0}) {
            if (!fine && step != 1.0 && step != 2.0 && step != 5.0) continue;
            const double value = step * std::pow(10.0, decade);
            // Leaves only the inner loop. The steps rise, so the rest of this decade would lie
            // above the chart as well.
            if (std::log10(value) > scale.hi) break;
            if (std::log10(value) < scale.lo) continue;
            const float y = scale.Y(kHealthChart, value);
            p.Line({kHealthChart.x, y}, {kHealthChart.x + kHealthChart.w, y}, step == 1 ? 1.2f : 0.6f, kGrid.Scaled(step == 1 ? 1.6f : 1.0f));
            // Over more than three decades only the powers of ten are labelled, so the texts don't
            // crowd each other.
            if (step == 1.0 || scale.hi - scale.lo <= 3)
                p.DrawText(Number(value), {kHealthChart.x - 6, y}, 12, kMuted, {eng::HAlign::Right, eng::VAlign::Middle});
        }
    }
}

// Draws one curve, with `value` picking the health to plot from a record. The dots come after the
// lines so that they lie on top.
template <class Value>
void Series(eng::Painter& p, const std::vector<LevelRecord>& records, const LogScale& scale, Color color, Value value) {
    const size_t n = records.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap around for an empty list. A
    // single record gives no line, just its dot.
    for (size_t i = 0; i + 1 < n; ++i)
        p.Line({RowX(kHealthChart, i, n), scale.Y(kHealthChart, value(records[i]))},
               {RowX(kHealthChart, i + 1, n), scale.Y(kHealthChart, value(records[i + 1]))}, 1.6f, color);
    const float dot = n > 120 ? 1.4f : 2.6f;
    for (size_t i = 0; i < n; ++i) p.FillCircle({RowX(kHealthChart, i, n), scale.Y(kHealthChart, value(records[i]))}, dot, color);
}

void HealthChart(eng::Painter& p, const std::vector<LevelRecord>& records) {
    Frame(p, kHealthChart);
    p.DrawText("health at the fight's start (log scale)", {kHealthChart.x, kHealthChart.y - 22}, 14, kMuted);
    // An empty run keeps its frame and caption. HealthScale has no usable bounds without a record,
    // and the tick width below divides by n.
    if (records.empty()) return;
    const LogScale scale = HealthScale(records);
    BossColumns(p, kHealthChart, records);
    HealthGrid(p, scale);
    Series(p, records, scale, kBoard, [](const LevelRecord& r) { return r.boardHealth; });
    Series(p, records, scale, kEnemy, [](const LevelRecord& r) { return r.enemyHealth; });
    // Each fight's result under the chart, one tick a fight.
    const size_t n = records.size();
    // Half a unit is left as a gap between ticks while there is room: 100 fights give ticks about
    // 4.1 wide. From about 306 fights on, the width stays at 1.
    const float tick = std::max(1.0f, kResultStrip.w / static_cast<float>(n) - 0.5f);
    for (size_t i = 0; i < n; ++i) {
        const float x = RowX(kResultStrip, i, n);
        p.FillRect({x - tick / 2, kResultStrip.y, tick, kResultStrip.h}, ResultColor(records[i]));
    }
    p.DrawText("result of each fight", {kResultStrip.x, kResultStrip.y + kResultStrip.h + 4}, 12, kMuted);
}

void RatioChart(eng::Painter& p, const std::vector<LevelRecord>& records) {
    Frame(p, kRatioChart);
    p.DrawText("enemy health / board health", {kRatioChart.x, kRatioChart.y - 22}, 14, kMuted);
    // Linear, with 0 on the bottom edge: a ratio of 1 lands at y 820, and 3 or more at 640, the
    // top edge.
    auto y = [](float ratio) { return kRatioChart.y + kRatioChart.h - std::min(ratio, kRatioTop) / kRatioTop * kRatioChart.h; };
    for (float r : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
        p.Line({kRatioChart.x, y(r)}, {kRatioChart.x + kRatioChart.w, y(r)}, r == 1.0f ? 1.6f : 0.6f, r == 1.0f ? kMuted : kGrid.Scaled(1.4f));
        char label[16];
        std::snprintf(label, sizeof label, "%.1f", r);
        p.DrawText(label, {kRatioChart.x - 6, y(r)}, 12, kMuted, {eng::HAlign::Right, eng::VAlign::Middle});
    }
    BossColumns(p, kRatioChart, records);
    const size_t n = records.size();
    const float dot = n > 120 ? 2.0f : 3.2f;
    for (size_t i = 0; i < n; ++i) {
        const LevelRecord& r = records[i];
        // The divisor is at least 1, so a board without health gives a large finite ratio, which y
        // then holds at the top edge.
        const float ratio = r.enemyHealth / std::max(r.boardHealth, 1.0f);
        const Vec2 at{RowX(kRatioChart, i, n), y(ratio)};
        // The larger disc has to be drawn first; the result dot then covers its middle and leaves
        // a rim 1.6 units wide.
        if (IsBossRow(r)) p.FillCircle(at, dot + 1.6f, kBoss);  // a boss fight's dot has a violet ring
        p.FillCircle(at, dot, ResultColor(r));
    }
}

void Axis(eng::Painter& p, const std::vector<LevelRecord>& records) {
    const size_t n = records.size();
    if (n == 0) return;
    // Rounds n / 10 up, which gives at most ten labels: 25 fights give a step of 3 and nine
    // labels. The text is the record's own row number, not its index.
    const size_t step = std::max<size_t>(1, (n + 9) / 10);
    for (size_t i = 0; i < n; i += step) {
        const std::string label = std::to_string(records[i].row);
        p.DrawText(label, {RowX(kRatioChart, i, n), kRatioChart.y + kRatioChart.h + 6}, 12, kMuted, {eng::HAlign::Center, eng::VAlign::Top});
    }
    p.DrawText("fight (row of the report)", {kRatioChart.x + kRatioChart.w / 2, kRatioChart.y + kRatioChart.h + 24}, 13, kMuted,
               {eng::HAlign::Center, eng::VAlign::Top});
}

void Legend(eng::Painter& p) {
    const std::pair<const char*, Color> items[] = {
        {"board", kBoard}, {"enemies", kEnemy}, {"win", kWin}, {"loss", kLose}, {"timeout", kTimeout}, {"boss", kBoss}};
    float x = 62;
    for (const auto& [label, color] : items) {
        p.FillRoundedRect({x, 62, 16, 16}, 3, color);
        p.DrawText(label, {x + 22, 70}, 14, kText, {eng::HAlign::Left, eng::VAlign::Middle});
        // Moves past the swatch and its gap (22), the measured text and a space of 14, so the
        // entries follow the width of their labels.
        x += 22 + p.MeasureText(label, 14).x + 14;
    }
}

}  // namespace

void CurvePlot::Draw(const std::vector<LevelRecord>& records, eng::Painter& painter) {
    painter.FillRect({0, 0, 540, 960}, kBackground);
    const AutoplaySummary s = AutoplayReport::Summarize(records);
    char title[160];
    std::snprintf(title, sizeof title, "%d fights: %d won, %d lost, level %d reached", s.played, s.won,
                  s.lost, s.highestLevel);
    painter.DrawText(title, {270, 14}, 18, kText, {eng::HAlign::Center, eng::VAlign::Top});
    std::snprintf(title, sizeof title, "longest losing streak %d (level %d)", s.longestLosingStreak,
                  s.longestLosingStreakLevel);
    painter.DrawText(title, {270, 38}, 13, kMuted, {eng::HAlign::Center, eng::VAlign::Top});
    Legend(painter);
    HealthChart(painter, records);
    RatioChart(painter, records);
    Axis(painter, records);
}

bool CurvePlot::Save(const std::vector<LevelRecord>& records, const std::string& path, std::string& error) {
    eng::OffscreenTarget target(kWidth, kHeight);
    if (!target.IsValid()) {
        error = "no software renderer for the plot";
        return false;
    }
    // The order matters: the picture is saved while the frame is still open, and EndFrame follows
    // whether or not the save worked.
    Draw(records, target.BeginFrame(kBackground));
    const bool saved = target.SaveScreenshotPng(path);
    target.EndFrame();
    if (!saved) error = "could not write the plot " + path;
    return saved;
}
