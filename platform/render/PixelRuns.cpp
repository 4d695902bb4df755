/*
 * Blends one colour over a run of pixels in place. Over and Fill each compute the colour's share
 * once and pass it to Run with their own way of dividing by 256 or 255. Run takes four pixels at a
 * time with SSE2 and finishes with the scalar Apply, so the vector and scalar arithmetic must
 * agree to the bit, or the last pixels of a run would differ.
 */
#include "platform/render/PixelRuns.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {
namespace {

struct OverShares {
    uint32_t source = 0, keep = 0;
    explicit OverShares(Color c) : source(PixelRuns::OverSource(c)), keep(255u - c.a) {}
    uint32_t Apply(uint32_t d) const { return source + PixelRuns::OverBelow(d, keep); }
};

// Fill's: x / 255 as (x + 1 + (x >> 8)) >> 8, exact below 65535.
struct FillShares {
    // Both shares round down, and a byte's shares add up to 255 at most, so the sum never carries
    // into the next byte. Alpha 128 with source 100 over 200 gives 50 + 99 = 149.
    uint32_t source = 0, keep = 0;
    explicit FillShares(Color c) : keep(255u - c.a) {
        const auto share = [&](uint32_t v) { return v * c.a / 255; };
        source = uint32_t{c.a} << 24 | share(c.r) << 16 | share(c.g) << 8 | share(c.b);
    }
    uint32_t Apply(uint32_t d) const {
        const auto below = [this](uint32_t pair) {
            const uint32_t t = pair * keep;
            return ((t + 0x00010001u + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        };
        return source + (below(d & 0x00FF00FFu) | below((d >> 8) & 0x00FF00FFu) << 8);
    }
};

#ifdef __SSE2__
// Four pixels: each byte times `keep` in 16 bits, then `divide` of it.
template <typename Divide>
__m128i Scale4(__m128i d, __m128i keep, Divide divide) {
    const __m128i zero = _mm_setzero_si128();
    // A product is at most 255 * 255 = 65025, so the low 16 bits hold all of it.
    const __m128i lo = divide(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep));
    const __m128i hi = divide(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep));
    return _mm_packus_epi16(lo, hi);
}
#endif

template <typename Shares, typename Divide>
void Run(uint32_t* p, int count, const Shares& s, [[maybe_unused]] Divide divide) {
    int i = 0;
#ifdef __SSE2__
    const __m128i keep = _mm_set1_epi16(static_cast<short>(s.keep));
    const __m128i source = _mm_set1_epi32(static_cast<int>(s.source));
    // Ten pixels take two rounds here and leave two for the scalar loop. Loads and stores are
    // unaligned, so a run may start at any pixel.
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(at, _mm_add_epi8(Scale4(_mm_loadu_si128(at), keep, divide), source));
    }
#endif
    for (; i < count; ++i) p[i] = s.Apply(p[i]);
}

}  // namespace

// Expects a translucent colour: unlike the single-pixel Over, it has no shortcut for alpha 0 or
// 255, and at alpha 0 a byte of 200 would become 199.
void PixelRuns::Over(uint32_t* pixels, int count, Color source) {
#ifdef __SSE2__
    const auto shift = [](__m128i t) { return _mm_srli_epi16(t, 8); };
#else
    // Without SSE2, Run never calls this; it only fills the parameter.
    const auto shift = [](int) { return 0; };
#endif
    Run(pixels, count, OverShares(source), shift);
}

void PixelRuns::Fill(uint32_t* pixels, int count, Color source) {
#ifdef __SSE2__
    const auto by255 = [](__m128i t) {
        const __m128i one = _mm_set1_epi16(1);
        // The largest sum, 65025 + 1 + 254, still fits in 16 bits. The shifts are logical because
        // products above 32767 would count as negative otherwise.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
#else
    const auto by255 = [](int) { return 0; };
#endif
    Run(pixels, count, FillShares(source), by255);
}

}  // namespace eng
