#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace eng {

// Loudest sample of any synthesized clip, as a fraction of full scale; louder
// mixes are scaled down to it so stacked one-shots stay gentle.
inline constexpr float kClipPeakLimit = 0.55f;
// Longest clip the synthesizer renders; later audio is cut (with a fade).
inline constexpr float kMaxClipSeconds = 4.0f;

// Renders a recipe as mono 16-bit PCM at `sampleRate` Hz. Pure function of
// its inputs: the same recipe always gives the same samples (noise is
// seeded per segment). Every segment fades in and out, so there are no
// clicks. An empty recipe or a non-positive rate gives an empty vector.
std::vector<int16_t> Synthesize(const ClipRecipe& recipe, int sampleRate);

// The recipe played `pitch` times faster, as a tape would: every frequency
// times `pitch`, every time divided by it (pitch > 0).
ClipRecipe Pitched(const ClipRecipe& recipe, float pitch);

}  // namespace eng
