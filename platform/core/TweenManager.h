#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Tween.h"

namespace eng {

class Object;

// All running tweens. The engine advances them once per frame after the
// late updates and kills an object's tweens when the object is destroyed.
// Tweens may be added or killed from any callback, also during Update; a
// tween added during Update first moves in the next one.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // From the value `get` returns when the tween starts (after its delay) to
    // `to`. Default ease OutQuad.
    Tween& To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween& To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    Tween& To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    // Colours overshoot nothing: the eased progress is clamped to 0..1.
    Tween& To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Shakes around the start value by up to `amount`, `vibrato` half-swings
    // decaying to nothing, and ends exactly on the start value. Linear ease.
    Tween& Punch(std::function<float()> get, std::function<void(float)> set, float amount, float duration,
                 int vibrato = 6, float elasticity = 1.0f);
    Tween& Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 amount, float duration,
                 int vibrato = 6, float elasticity = 1.0f);
    // Drives `apply` with the eased progress; the building block of the rest.
    Tween& Custom(float duration, Tween::Apply apply, std::function<void()> capture = nullptr);

    // Kills every tween with this id / target / channel; with `complete`
    // they first jump to their end and fire OnComplete.
    void Kill(std::string_view id, bool complete = false);
    void KillTarget(const Object* target, bool complete = false);
    void KillChannel(const void* channel, bool complete = false);
    bool IsTweening(std::string_view id) const;
    bool IsTweeningTarget(const Object* target) const;
    size_t Count() const;  // alive tweens

    void Update(float scaledDt, float unscaledDt);
    // Drops every tween without calling anything.
    void Clear();

private:
    template <class Match>
    void KillWhere(Match match, bool complete);
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens_;
    int updating_ = 0;
};

}  // namespace eng
