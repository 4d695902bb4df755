#include "platform/render/SpanRaster.h"

#include "platform/render/PixelRuns.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Twice the signed area of (a, b, c) in half pixels: positive when the
// three turn clockwise on screen.
int64_t Cross(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// floor(n / d) and what remains, for d > 0. A division of doubles and a
// correction: a 64-bit integer division costs several times as much, and
// a triangle needs a few a row.
inline int64_t FloorDiv(int64_t n, int64_t d, int64_t& rest) {
    constexpr int64_t kExact = int64_t{1} << 52;  // doubles hold such integers exactly
    int64_t q = n > -kExact && n < kExact ? static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d)) : n / d;
    rest = n - q * d;
    for (; rest < 0; rest += d) --q;
    for (; rest >= d; rest -= d) ++q;
    return q;
}

// One edge's function at the current pixel centre, its steps to the next
// pixel and row, and the least value inside (1 on edges the top-left rule
// leaves out, so a pixel centre on a shared edge goes to one triangle).
struct Edge {
    int64_t w = 0, dx = 0, dy = 0, least = 0;
};

// The library's top-left rule, for its own sense of "clockwise".
bool TopLeft(int64_t ax, int64_t ay, int64_t bx, int64_t by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

// Where an edge's inside starts or stops along the current row: floor(m /
// |dx|) for m = w - least at the row's first pixel, kept from row to row
// by whole quotients and remainders (m grows by dy a row), so a row costs
// no division.
struct Bound {
    int64_t f, r, fq, fr, div;  // set by Start (edges with dx 0 have none)
    void Start(int64_t m, int64_t dy, int64_t d) {
        div = d;
        f = FloorDiv(m, d, r);
        fq = FloorDiv(dy, d, fr);
    }
    void Next() {
        r += fr;
        const int64_t carry = r >= div;  // without a branch: thin triangles turn it at random
        f += fq + carry;
        r -= carry * div;
    }
};

// A triangle ready to fill, row by row, in two halves: the rows above its
// middle corner lie between the two edges that meet at its top corner,
// those below between the two that meet at its bottom one (a pixel centre
// never lies on a corner's row, and the third edge holds all of such a row
// strictly inside). So a row has one edge bounding its first pixel and one
// its last, and costs a few additions when it is empty, as most rows of a
// feathered edge's thin triangles are. Its colour channels are floor(N /
// area), N the corners' values weighted by the edge functions: a linear
// function of the pixel, kept per row and stepped along a row by whole
// quotients and remainders instead of a division per pixel. A channel
// alike at all three corners is that value everywhere (the weights add up
// to the area).
struct Setup {
    Edge edges[3];  // edge k faces corner k
    Bound bounds[3];
    int64_t area = 0;
    uint8_t base[4];  // red, green, blue, alpha where alike
    int varying[4], count = 0;
    // Of the `count` varying channels: N's steps along a row, and floor(N
    // / area) at the row's pixel 0.
    int64_t dq[4], dr[4];
    Bound atRow[4];

    // Edge k's bound from row j of the box on (a row at a time after).
    void Start(int k, int64_t j) {
        const Edge& e = edges[k];
        bounds[k].Start(e.w - e.least + j * e.dy, e.dy, std::abs(e.dx));
    }
    // kCount: the varying channels when known at compile time, else -1.
    template <int kCount>
    int Varying() const {
        return kCount < 0 ? count : kCount;
    }
    void Colors(const Color c[3]) {
        Channel(0, c[0].r, c[1].r, c[2].r);
        Channel(1, c[0].g, c[1].g, c[2].g);
        Channel(2, c[0].b, c[1].b, c[2].b);
        Channel(3, c[0].a, c[1].a, c[2].a);
    }
    void Channel(int i, int64_t v0, int64_t v1, int64_t v2) {
        base[i] = static_cast<uint8_t>(v0);
        if (v0 == v1 && v1 == v2) return;
        const int64_t n = edges[0].w * v0 + edges[1].w * v1 + edges[2].w * v2;
        const int64_t ndx = edges[0].dx * v0 + edges[1].dx * v1 + edges[2].dx * v2;
        const int64_t ndy = edges[0].dy * v0 + edges[1].dy * v1 + edges[2].dy * v2;
        atRow[count].Start(n, ndy, area);
        dq[count] = FloorDiv(ndx, area, dr[count]);
        varying[count++] = i;
    }
};

// One row of the triangle: pixels x0 + [lo, hi), inside both bounds.
template <int kCount, typename Put>
void FillRow(const Setup& s, const Bound& left, const Bound& right, int x0, int x1, uint32_t* row, Put put) {
    const int64_t lo = std::max<int64_t>(0, -left.f), hi = std::min<int64_t>(x1 - x0, right.f + 1);
    if (lo >= hi) return;
    const int count = s.Varying<kCount>();
    int64_t q[4], r[4];
    for (int j = 0; j < count; ++j) {  // q >= 0 inside
        q[j] = s.atRow[j].f + s.dq[j] * lo;
        r[j] = s.atRow[j].r + s.dr[j] * lo;  // under (lo + 1) * area
        if (lo > 8) q[j] += FloorDiv(r[j], s.area, r[j]);  // one division, not lo subtractions
        for (; r[j] >= s.area; r[j] -= s.area) ++q[j];
    }
    uint8_t c[4] = {s.base[0], s.base[1], s.base[2], s.base[3]};
    for (int64_t x = x0 + lo, end = x0 + hi; x < end; ++x) {
        for (int j = 0; j < count; ++j) {
            c[s.varying[j]] = static_cast<uint8_t>(q[j]);
            q[j] += s.dq[j];
            r[j] += s.dr[j];
            if (r[j] >= s.area) {
                r[j] -= s.area;
                ++q[j];
            }
        }
        put(row[x], Color{c[0], c[1], c[2], c[3]});
    }
}

// Rows [j0, j1) of the box between edges a (its bound already at row j0)
// and b (started here); `row` is the box's top row.
template <int kCount, typename Put>
void FillHalf(Setup& s, int a, int b, int64_t j0, int64_t j1, int x0, int x1, uint32_t* row, ptrdiff_t pitch,
              Put put) {
    // A flat edge (dx 0) bounds a half without rows; it has no bound to start.
    if (j1 <= j0 || s.edges[b].dx == 0) return;
    s.Start(b, j0);
    const bool aLeft = s.edges[a].dx > 0;  // the inside lies right of it
    Bound& left = s.bounds[aLeft ? a : b];
    Bound& right = s.bounds[aLeft ? b : a];
    row += j0 * pitch;
    for (int64_t j = j0; j < j1; ++j, row += pitch) {
        FillRow<kCount>(s, left, right, x0, x1, row, put);
        left.Next();
        right.Next();
        for (int c = 0; c < s.Varying<kCount>(); ++c) s.atRow[c].Next();
    }
}

struct Point {
    int64_t x, y;  // half pixels: a corner's whole pixel times two
};

[[gnu::always_inline]] inline Point Corner(Vec2 p) {
    // The library converts with a cast, which truncates towards zero.
    const auto whole = [](float v) {
        constexpr float kLimit = 1 << 28;
        return static_cast<int64_t>(static_cast<int>(std::clamp(v, -kLimit, kLimit)));
    };
    return {whole(p.x) * 2, whole(p.y) * 2};
}

}  // namespace

SpanRaster::SpanRaster(const PixelImage& image, PixelBox clip) : image_(image) {
    clip_ = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, image.width), std::min(clip.y1, image.height)};
}

uint32_t SpanRaster::Pack(Color c) const {
    const uint32_t a = image_.hasAlpha ? uint32_t{c.a} << 24 : 0u;
    return a | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b};
}

uint32_t SpanRaster::Blend(uint32_t dst, Color src) { return PixelRuns::Over(dst, src); }

void SpanRaster::Triangle(const ColoredVertex& v0, const ColoredVertex& v1, const ColoredVertex& v2, bool blend) {
    for (const ColoredVertex* v : {&v0, &v1, &v2})
        if (std::isnan(v->position.x) || std::isnan(v->position.y)) return;
    const Point p[3] = {Corner(v0.position), Corner(v1.position), Corner(v2.position)};
    Setup s;
    s.area = Cross(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    if (s.area == 0) return;
    const bool clockwise = s.area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    s.area *= sign;
    // The bounding box in whole pixels, within the clip.
    const auto lo = [&](auto f) { return std::min({f(p[0]), f(p[1]), f(p[2])}) / 2; };
    const auto hi = [&](auto f) { return std::max({f(p[0]), f(p[1]), f(p[2])}) / 2; };
    const auto px = [](Point q) { return q.x; };
    const auto py = [](Point q) { return q.y; };
    const int bx0 = static_cast<int>(std::max<int64_t>(lo(px), clip_.x0));
    const int by0 = static_cast<int>(std::max<int64_t>(lo(py), clip_.y0));
    const int bx1 = static_cast<int>(std::min<int64_t>(hi(px), clip_.x1));
    const int by1 = static_cast<int>(std::min<int64_t>(hi(py), clip_.y1));
    if (bx1 <= bx0 || by1 <= by0) return;
    // Edge k faces corner k; the functions start at the box's first pixel centre.
    const int64_t cx = 2 * int64_t{bx0} + 1, cy = 2 * int64_t{by0} + 1;
    constexpr int kNext[3] = {1, 2, 0}, kLast[3] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        const Point a = p[kNext[k]], b = p[kLast[k]];
        Edge& e = s.edges[k];
        e.w = sign * Cross(a.x, a.y, b.x, b.y, cx, cy);
        e.dx = sign * (a.y - b.y) * 2;
        e.dy = sign * (b.x - a.x) * 2;
        e.least = TopLeft(a.x, a.y, b.x, b.y, clockwise) ? 0 : 1;
    }
    const Color colors[3] = {v0.color, v1.color, v2.color};
    s.Colors(colors);
    // Corners from the top down; the rows above the middle one go first.
    int top = 0, mid = 1, bottom = 2;
    if (p[mid].y < p[top].y) std::swap(mid, top);
    if (p[bottom].y < p[mid].y) std::swap(bottom, mid);
    if (p[mid].y < p[top].y) std::swap(mid, top);
    const int64_t rows = by1 - by0;
    const int64_t split = std::clamp<int64_t>(p[mid].y / 2 - by0, 0, rows);
    uint32_t* row = image_.pixels + static_cast<ptrdiff_t>(by0) * image_.pitch;
    const auto halves = [&]<int kCount>(auto put) {
        s.Start(mid, 0);  // the long edge, from the top corner to the bottom one
        FillHalf<kCount>(s, mid, bottom, 0, split, bx0, bx1, row, image_.pitch, put);
        FillHalf<kCount>(s, mid, top, split, rows, bx0, bx1, row, image_.pitch, put);
    };
    // A feathered edge varies in alpha alone: its loops unrolled.
    const auto fill = [&](auto put) {
        if (s.count == 1) {
            halves.template operator()<1>(put);
        } else {
            halves.template operator()<-1>(put);
        }
    };
    if (blend) {
        fill([](uint32_t& px, Color c) { px = PixelRuns::Over(px, c); });
    } else {
        fill([this](uint32_t& px, Color c) { px = Pack(c); });
    }
}

void SpanRaster::Row(int y, int x0, int x1, Color color, bool blend) {
    if (y < clip_.y0 || y >= clip_.y1) return;
    x0 = std::max(x0, clip_.x0);
    x1 = std::min(x1, clip_.x1);
    if (x1 <= x0 || (blend && color.a == 0)) return;
    uint32_t* p = image_.pixels + static_cast<ptrdiff_t>(y) * image_.pitch;
    if (!blend || color.a == 255) {
        std::fill(p + x0, p + x1, blend ? 0xFF000000u | Pack(color) : Pack(color));
        return;
    }
    PixelRuns::Over(p + x0, x1 - x0, color);
}

void SpanRaster::Box(float x, float y, float w, float h, Color color, bool blend) {
    for (float v : {x, y, w, h})
        if (std::isnan(v)) return;
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f)); };
    const int x0 = whole(x), y0 = whole(y);
    const int x1 = x0 + std::max(whole(w), 1), y1 = y0 + std::max(whole(h), 1);
    if (!blend) {
        for (int row = y0; row < y1; ++row) Row(row, x0, x1, color, false);
        return;
    }
    const int c0 = std::max(x0, clip_.x0), c1 = std::min(x1, clip_.x1);
    if (c1 <= c0) return;
    for (int row = std::max(y0, clip_.y0); row < std::min(y1, clip_.y1); ++row)
        PixelRuns::Fill(image_.pixels + static_cast<ptrdiff_t>(row) * image_.pitch + c0, c1 - c0, color);
}

}  // namespace eng
