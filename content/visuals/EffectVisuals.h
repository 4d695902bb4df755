#pragma once
#include "platform/core/Math.h"
#include "platform/render/Visual.h"

// A one-second effect that plays from Restart(); its age runs in game time.
class TimedEffectVisual : public eng::Visual {
public:
    float duration = 1.0f;
    TimedEffectVisual() { order = Effect; }
    void Restart() { age_ = 0; }
    float progress() const { return age_ >= duration ? 1.0f : age_ / duration; }
    void Update() override;

protected:
    float age_ = 0;
};

// The spawn puff: a ring of soft cloud balls bursting outwards and fading.
class PuffVisual : public TimedEffectVisual {
public:
    float radius = 0.7f;
    eng::Color tint = eng::Color::Rgb(0xf5f3ff);
    void Draw(const eng::WorldPainter& wp) override;
};

// The merge pop: a white flash, an expanding gold ring and star rays.
class MergeFlashVisual : public TimedEffectVisual {
public:
    float radius = 1.0f;
    void Draw(const eng::WorldPainter& wp) override;
};
