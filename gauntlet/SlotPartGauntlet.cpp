/*
 * Moves a strip of cards through a reel's window. Spin stores the course, Update advances the
 * offset frame by frame, and Place turns the offset into positions, scales and visibility;
 * SetOffset stops a spin and places the strip at once.
 */
#include "gauntlet/SlotPartGauntlet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kVisibleSteps = 0.55f;  // entries within this many steps of the window show
constexpr float kEdgeShrink = 0.12f;
}  // namespace

void SlotPartGauntlet::Spin(float to, float seconds, float delay) {
    from_ = offset;
    to_ = to;
    // Update divides by this, so zero is kept out.
    seconds_ = std::max(seconds, 0.001f);
    delay_ = delay;
    t_ = 0;
    spinning_ = true;
}

void SlotPartGauntlet::SetOffset(float value) {
    spinning_ = false;
    offset = value;
    Place();
}

void SlotPartGauntlet::Update() {
    // A still reel leaves its cards alone, so their own tweens (the chosen
    // card's punch) are not overwritten.
    if (!spinning_) return;
    const float dt = engine().time.deltaTime;
    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }
    t_ = std::min(t_ + dt / seconds_, 1.0f);
    // Cubic ease-out: at half time, 1 - 0.5^3 = 0.875 of the way is already done.
    const float eased = 1 - std::pow(1 - t_, 3.0f);
    offset = from_ + (to_ - from_) * eased;
    if (t_ >= 1) spinning_ = false;
    Place();
}

void SlotPartGauntlet::Place() {
    for (size_t i = 0; i < items.size(); ++i) {
        const float y = length * static_cast<float>(i) - offset;
        const float steps = std::abs(y) / length;
        eng::Object* item = items[i];
        // The limit lies just above half a step, so midway between two entries both show, each at
        // scale 1 - 0.12 x 0.5 = 0.94.
        const bool show = steps < kVisibleSteps;
        if (item->activeSelf() != show) item->SetActive(show);
        if (!show) continue;
        if (auto* rect = item->GetComponent<eng::RectTransform>()) {
            rect->anchoredPosition.y = y;
            rect->localScale = 1 - kEdgeShrink * steps;
        }
    }
}
