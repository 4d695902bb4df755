/*
 * Turns a ClipRecipe into 16-bit samples. LayOut first fixes the sample range of each segment,
 * then RenderSegment adds every segment into one shared buffer of doubles, and Synthesize applies
 * gain, the peak limit and a closing fade before rounding. Odd recipe values such as NaN, negative
 * times or extreme frequencies are replaced or clamped on the way. Pitched only rewrites a recipe,
 * so its result still has to go through Synthesize.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace eng {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest fades; anything shorter is heard as a click.
constexpr double kMinAttack = 0.002;
constexpr double kMinDecay = 0.004;
// Square and saw are band-limited (polyBLEP) and then rounded off by this
// one-pole low-pass, which keeps their buzz from turning shrill.
constexpr double kHarmonicCutoffHz = 5000.0;
// Per-wave loudness so that equal authored volumes sound about equally loud.
constexpr double kSquareLevel = 0.5;
constexpr double kSawLevel = 0.6;
constexpr double kNoiseLevel = 0.9;

// Eases from 0 to 1 with a flat slope at both ends; 0.25 gives about 0.156.
double Smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Correction of a naive step at phase 0 (polyBLEP), dt = phase step.
double PolyBlep(double phase, double dt) {
    // Just after the wrap the correction runs from -1 back to 0 within one sample step. A square
    // that has jumped to 1 therefore starts at the midpoint, 0.
    if (phase < dt) {
        const double t = phase / dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap it climbs from 0 towards 1, lifting the square's -1 to the same
    // midpoint.
    if (phase > 1.0 - dt) {
        const double t = (phase - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Share of the distance to the input that the filter covers per sample: 5000 Hz at a rate of 44100
// gives about 0.51, and 1 would mean no filtering.
double OnePoleCoefficient(double cutoffHz, int sampleRate) {
    return 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate);
}

struct SegmentTiming {
    size_t first = 0;   // first sample of the segment in the clip
    size_t count = 0;   // samples the segment covers
};

std::vector<SegmentTiming> LayOut(const ClipRecipe& recipe, int sampleRate) {
    std::vector<SegmentTiming> timings;
    double previousEnd = 0.0;
    for (const auto& seg : recipe.segments) {
        // A segment without a start begins where the one before it in the list ends, even if an
        // earlier one lasts longer. Negative starts move to 0.
        const double start = std::max(0.0, static_cast<double>(seg.start.value_or(static_cast<float>(previousEnd))));
        const double duration = std::isfinite(seg.duration) ? std::max(0.0, static_cast<double>(seg.duration)) : 0.0;
        previousEnd = start + duration;
        SegmentTiming t;
        // A start at or past the limit keeps a count of 0 and renders nothing. With a limit of 4
        // s, a 1 s segment starting at 3.5 s is cut to 0.5 s.
        if (std::isfinite(start) && start < kMaxClipSeconds) {
            t.first = static_cast<size_t>(std::lround(start * sampleRate));
            t.count = static_cast<size_t>(std::lround(std::min(duration, kMaxClipSeconds - start) * sampleRate));
        }
        // Added even when empty, because Synthesize pairs timings with segments by index.
        timings.push_back(t);
    }
    return timings;
}

// Fade-in and fade-out gain at time t of a segment lasting `duration`.
double Envelope(const ClipSegment& seg, double t, double duration) {
    double attack = std::max(kMinAttack, static_cast<double>(seg.attack));
    double decay = std::max(kMinDecay, static_cast<double>(seg.decay));
    // Fades that do not fit shrink in proportion: 0.03 s and 0.05 s in a 0.04 s segment become
    // 0.015 s and 0.025 s.
    if (attack + decay > duration) {
        const double scale = duration / (attack + decay);
        attack *= scale;
        decay *= scale;
    }
    const double rise = Smoothstep(t / attack);
    const double fall = std::clamp((duration - t) / decay, 0.0, 1.0);
    return rise * fall * fall;  // quadratic tail: quick drop, soft end
}

double Clamp01(float v) { return std::isfinite(v) ? std::clamp(static_cast<double>(v), 0.0, 1.0) : 0.0; }

double SafeHz(float hz, int sampleRate) {
    if (!std::isfinite(hz)) return 440.0;
    // The ceiling stays below half the sample rate, above which tones would alias. The floor of 1
    // keeps the sweep's division valid.
    return std::clamp(static_cast<double>(hz), 1.0, 0.45 * sampleRate);
}

// Adds one segment into `mix`, which covers the whole clip.
void RenderSegment(const ClipSegment& seg, SegmentTiming timing, int sampleRate, uint64_t noiseSeed,
                   std::vector<double>& mix) {
    // Taken from the sample count rather than the recipe, so a segment cut by LayOut still fades
    // out at its real end.
    const double duration = static_cast<double>(timing.count) / sampleRate;
    const double fromHz = SafeHz(seg.fromHz, sampleRate);
    const double toHz = SafeHz(seg.toHz, sampleRate);
    const double volume = Clamp01(seg.volume);
    const double vibratoHz = std::isfinite(seg.vibratoHz) ? std::max(0.0, static_cast<double>(seg.vibratoHz)) : 0.0;
    const double vibratoDepth = std::isfinite(seg.vibratoDepth)
                                    ? std::clamp(static_cast<double>(seg.vibratoDepth), 0.0, 0.5)
                                    : 0.0;
    const double harmonicPole = OnePoleCoefficient(kHarmonicCutoffHz, sampleRate);
    Random noise(noiseSeed);
    double phase = 0.0;
    double filtered = 0.0;
    for (size_t i = 0; i < timing.count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = duration > 0.0 ? t / duration : 0.0;
        // Equal times give equal ratios: a sweep from 200 to 800 Hz passes 400 Hz halfway.
        double hz = fromHz * std::pow(toHz / fromHz, progress);
        hz *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        // Vibrato can raise the frequency by up to half, so the limit is applied again.
        hz = std::clamp(hz, 1.0, 0.45 * sampleRate);
        const double dt = hz / sampleRate;
        double raw = 0.0;
        double pole = harmonicPole;
        // A pole of 1 makes the filter below pass the raw value unchanged, as sine and triangle
        // need no rounding off.
        switch (seg.wave) {
            case Waveform::Sine: raw = std::sin(kTwoPi * phase); pole = 1.0; break;
            case Waveform::Triangle: raw = 1.0 - 4.0 * std::abs(phase - 0.5); pole = 1.0; break;
            case Waveform::Square:
                // The square jumps up at phase 0 and down at 0.5, so the second correction is
                // shifted by half a cycle and subtracted.
                raw = kSquareLevel * ((phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                                      PolyBlep(std::fmod(phase + 0.5, 1.0), dt));
                break;
            // The saw drops at the wrap instead of rising, hence the minus sign.
            case Waveform::Saw: raw = kSawLevel * (2.0 * phase - 1.0 - PolyBlep(phase, dt)); break;
            case Waveform::Noise:
                raw = kNoiseLevel * noise.Range(-1.0f, 1.0f);
                pole = OnePoleCoefficient(hz, sampleRate);
                break;
        }
        filtered += pole * (raw - filtered);
        mix[timing.first + i] += volume * Envelope(seg, t, duration) * filtered;
        phase += dt;
        // Keeps the phase in 0..1, which PolyBlep and the waveform formulas rely on.
        phase -= std::floor(phase);
    }
}

}  // namespace

std::vector<int16_t> Synthesize(const ClipRecipe& recipe, int sampleRate) {
    if (sampleRate <= 0 || recipe.segments.empty()) return {};
    const auto timings = LayOut(recipe, sampleRate);
    size_t total = 0;
    // The latest end counts, not the sum of lengths, since segments may overlap.
    for (const auto& t : timings) total = std::max(total, t.first + t.count);
    if (total == 0) return {};

    std::vector<double> mix(total, 0.0);
    for (size_t s = 0; s < recipe.segments.size(); ++s) {
        // Each segment gets its own seed, so overlapping noise segments differ yet repeat exactly
        // on the next render.
        RenderSegment(recipe.segments[s], timings[s], sampleRate, 0x5EED0000u + s, mix);
    }

    const double gain = Clamp01(recipe.gain);
    double peak = 0.0;
    for (double& v : mix) {
        v *= gain;
        peak = std::max(peak, std::abs(v));
    }
    // Only loud mixes are changed: a peak of 1.1 is halved to 0.55, while 0.3 stays.
    const double scale = peak > kClipPeakLimit ? kClipPeakLimit / peak : 1.0;
    // A clip cut at kMaxClipSeconds would end on a non-zero sample; a short
    // final fade keeps every clip ending in silence.
    const size_t fade = std::min(total, static_cast<size_t>(sampleRate * kMinDecay) + 1);
    std::vector<int16_t> pcm(total);
    for (size_t i = 0; i < total; ++i) {
        double v = mix[i] * scale;
        const size_t fromEnd = total - 1 - i;
        // The factor reaches exactly 0 at the last sample.
        if (fromEnd < fade) v *= static_cast<double>(fromEnd) / fade;
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return pcm;
}

ClipRecipe Pitched(const ClipRecipe& recipe, float pitch) {
    ClipRecipe out = recipe;
    for (ClipSegment& s : out.segments) {
        // An unset start stays unset and still follows the shortened segment before it. At pitch
        // 2, 440 Hz for 0.1 s becomes 880 Hz for 0.05 s.
        if (s.start) *s.start /= pitch;
        s.fromHz *= pitch;
        s.toHz *= pitch;
        s.duration /= pitch;
        s.attack /= pitch;
        s.decay /= pitch;
        s.vibratoHz *= pitch;
    }
    return out;
}

}  // namespace eng
