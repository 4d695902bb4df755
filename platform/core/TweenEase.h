#pragma once

namespace eng {

// Easing curves over normalised time t in [0, 1]: every curve maps 0 to 0
// and 1 to 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

float EaseValue(Ease ease, float t);

}  // namespace eng
