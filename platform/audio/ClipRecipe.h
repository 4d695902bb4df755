#pragma once
#include <optional>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One tone of a synthesized effect. Times are seconds, frequencies Hz.
// For Noise, the frequencies are the sweep of the low-pass cutoff that
// colours the noise (low = thump, high = hiss).
struct ClipSegment {
    Waveform wave = Waveform::Sine;
    // Offset from the clip's start; empty = right after the previous segment
    // ends (segments may overlap to form chords and chimes).
    std::optional<float> start;
    float fromHz = 440.0f;
    float toHz = 440.0f;  // swept exponentially over the duration
    float duration = 0.1f;
    float volume = 1.0f;    // 0..1 before the clip's gain
    float attack = 0.005f;  // fade-in time
    float decay = 0.05f;    // fade-out time at the end of the segment
    float vibratoHz = 0.0f;     // rate of the pitch wobble; 0 = none
    float vibratoDepth = 0.0f;  // wobble as a fraction of the frequency
};

// A short synthesized one-shot effect: segments mixed together, then gain.
struct ClipRecipe {
    std::vector<ClipSegment> segments;
    float gain = 0.5f;  // 0..1
};

}  // namespace eng
