/*
 * Checks the clip synthesizer by the samples it returns: their number, their peak, the steps
 * between neighbours, and whether two results are equal. Recipes are built from short segments by
 * small helpers, turned into 16-bit samples at one fixed rate and compared. Exact comparison works
 * because the same recipe gives the same samples, noise included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/audio/ClipSynth.h"

namespace eng {
namespace {

constexpr int kRate = 44100;

// Leaves start unset, so the segment follows the one before it unless a test gives it a time of
// its own.
ClipSegment Tone(Waveform wave, float from, float to, float duration) {
    ClipSegment s;
    s.wave = wave;
    s.fromHz = from;
    s.toHz = to;
    s.duration = duration;
    return s;
}

ClipRecipe Recipe(std::vector<ClipSegment> segments, float gain = 0.5f) {
    ClipRecipe r;
    r.segments = std::move(segments);
    r.gain = gain;
    return r;
}

// Widens to int before taking the absolute value, since 32768, the size of the lowest sample, does
// not fit in 16 bits.
int Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(ClipSynth, SameRecipeGivesSameSamplesOfTheLaidOutLength) {
    // The second segment follows the first; the third overlaps from 0.05 s.
    ClipSegment overlap = Tone(Waveform::Sine, 880, 880, 0.3f);
    overlap.start = 0.05f;
    const ClipRecipe r = Recipe({Tone(Waveform::Noise, 2000, 300, 0.1f), Tone(Waveform::Square, 500, 900, 0.1f), overlap});
    const auto a = Synthesize(r, kRate);
    EXPECT_EQ(a, Synthesize(r, kRate));
    // The first two segments end at 0.2 s and the overlapping one at 0.05 + 0.3 = 0.35 s. The
    // latest end sets the length: 15435 samples.
    EXPECT_EQ(a.size(), static_cast<size_t>(std::lround(0.35 * kRate)));
    EXPECT_GT(Peak(a), 1000);
}

TEST(ClipSynth, LoudMixesStayBelowThePeakLimitAndStartAndEndSilent) {
    std::vector<ClipSegment> loud;
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        ClipSegment s = Tone(w, 200, 3000, 0.2f);
        // All five start together, so their levels add up; without a start they would play one
        // after another and hardly test the limit.
        s.start = 0.0f;
        s.attack = 0.0f;  // asks for an instant onset: the synth still fades
        s.decay = 0.0f;
        loud.push_back(s);
    }
    // The full mix, then the square and the noise alone, both of which jump sharply by nature.
    const std::vector<ClipRecipe> cases = {Recipe(loud, 1.0f), Recipe({loud[1]}, 1.0f), Recipe({loud[4]}, 1.0f)};
    for (const auto& r : cases) {
        const auto pcm = Synthesize(r, kRate);
        ASSERT_FALSE(pcm.empty());
        // The extra 1 allows for rounding to whole samples.
        EXPECT_LE(Peak(pcm), static_cast<int>(kClipPeakLimit * 32767.0f) + 1);
        EXPECT_LT(std::abs(pcm.front()), 200);
        EXPECT_LT(std::abs(pcm.back()), 200);
        // No jump near full scale between neighbours: a click would be one.
        int maxStep = 0;
        for (size_t i = 1; i < pcm.size(); ++i) maxStep = std::max(maxStep, std::abs(pcm[i] - pcm[i - 1]));
        EXPECT_LT(maxStep, 16000);
    }
}

TEST(ClipSynth, DifferentRecipesGiveDifferentSamples) {
    const ClipSegment base = Tone(Waveform::Sine, 440, 440, 0.1f);
    std::vector<ClipRecipe> variants;
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        ClipSegment s = base;
        s.wave = w;
        variants.push_back(Recipe({s}));
    }
    // From here each variant changes one property of the base tone, so a property the synth
    // ignored would give samples equal to the plain sine.
    ClipSegment sweep = base;
    sweep.toHz = 880;
    ClipSegment vibrato = base;
    vibrato.vibratoHz = 8;
    vibrato.vibratoDepth = 0.05f;
    ClipSegment quieter = base;
    quieter.volume = 0.5f;
    variants.push_back(Recipe({sweep}));
    variants.push_back(Recipe({vibrato}));
    variants.push_back(Recipe({quieter}));
    for (size_t i = 0; i < variants.size(); ++i) {
        // Each pair is compared once: 8 variants make 28 pairs.
        for (size_t j = i + 1; j < variants.size(); ++j) {
            EXPECT_NE(Synthesize(variants[i], kRate), Synthesize(variants[j], kRate)) << i << " vs " << j;
        }
    }
}

TEST(ClipSynth, APitchedRecipePlaysFasterAndHigher) {
    ClipSegment s = Tone(Waveform::Sine, 400, 800, 0.2f);
    // The silent lead-in must shrink too: 0.1 s + 0.2 s becomes 0.05 s + 0.1 s, or 13230 samples
    // against 6615.
    s.start = 0.1f;
    const ClipRecipe base = Recipe({s});
    const ClipRecipe up = Pitched(base, 2.0f);
    EXPECT_FLOAT_EQ(up.segments[0].fromHz, 800);
    EXPECT_FLOAT_EQ(up.segments[0].toHz, 1600);
    EXPECT_FLOAT_EQ(up.segments[0].duration, 0.1f);
    EXPECT_FLOAT_EQ(*up.segments[0].start, 0.05f);
    EXPECT_NEAR(static_cast<double>(Synthesize(up, kRate).size()), Synthesize(base, kRate).size() / 2.0, 2.0);
}

TEST(ClipSynth, DegenerateInputsGiveBoundedOutputWithoutCrashing) {
    // No segments, a rate of zero and a negative duration each give an empty clip.
    EXPECT_TRUE(Synthesize(ClipRecipe{}, kRate).empty());
    EXPECT_TRUE(Synthesize(Recipe({Tone(Waveform::Sine, 440, 440, 0.1f)}), 0).empty());
    EXPECT_TRUE(Synthesize(Recipe({Tone(Waveform::Sine, 440, 440, -1.0f)}), kRate).empty());

    // An overlong clip is cut at the limit, not refused.
    const auto tooLong = Synthesize(Recipe({Tone(Waveform::Sine, 440, 440, 1000.0f)}), kRate);
    EXPECT_EQ(tooLong.size(), static_cast<size_t>(kMaxClipSeconds * kRate));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Mixes NaN with a frequency far above what the rate can carry. The result need not sound like
    // anything, but it must stay within the peak limit.
    ClipSegment broken = Tone(Waveform::Saw, nan, 1e9f, 0.05f);
    broken.volume = nan;
    broken.vibratoDepth = nan;
    const auto pcm = Synthesize(Recipe({broken}, nan), kRate);
    EXPECT_LE(Peak(pcm), static_cast<int>(kClipPeakLimit * 32767.0f) + 1);
}

}  // namespace
}  // namespace eng
