/*
 * Owns the tweens, advances them and kills them by id, target or channel. To and Punch wrap a
 * getter and a setter into the capture and apply callbacks of Custom, which stores the tween;
 * nothing is read or written until the tween is first advanced past its delay or killed with
 * completion. Callbacks may re-enter the manager, so while updating_ is above 0 dead tweens stay
 * in the list, and Sweep erases them once the outermost pass ends.
 */
#include "platform/core/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Decaying oscillation used by punches: 0 at both ends.
float PunchWave(float t, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float decay = std::pow(1 - Clamp01(t), std::max(0.0f, elasticity));
    // With vibrato 6 and elasticity 1, t = 0.25 gives sin(1.5 pi) * 0.75 = -0.75. A larger
    // elasticity makes the swings die out sooner.
    return std::sin(t * swings * kPi) * decay;
}

template <class T>
struct FromTo {
    T from{};
};

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The tween lives on the heap, so the returned reference survives growth of the list, but not the
// sweep after the tween has died.
Tween& TweenManager::Custom(float duration, Tween::Apply apply, std::function<void()> capture) {
    tweens_.push_back(std::make_unique<Tween>(duration, std::move(capture), std::move(apply)));
    return *tweens_.back();
}

namespace {
template <class T>
Tween& MakeTo(TweenManager& m, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // Shared by the two callbacks below: capture writes the start value and apply reads it on each
    // step. Without a getter the start stays at the value-initialised T.
    auto state = std::make_shared<FromTo<T>>();
    return m.Custom(
        duration, [state, set = std::move(set), to](float e) { if (set) set(Mix(state->from, to, e)); },
        [state, get = std::move(get)] { if (get) state->from = get(); });
}
}  // namespace

Tween& TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return MakeTo<float>(*this, std::move(get), std::move(set), to, duration);
}
Tween& TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    return MakeTo<Vec2>(*this, std::move(get), std::move(set), to, duration);
}
Tween& TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    return MakeTo<Vec3>(*this, std::move(get), std::move(set), to, duration);
}
Tween& TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return MakeTo<Color>(*this, std::move(get), std::move(set), to, duration);
}

namespace {
// A punch about the value read when the tween starts.
template <class T>
Tween& MakePunch(TweenManager& m, std::function<T()> get, std::function<void(T)> set, T amount, float duration,
                 int vibrato, float elasticity) {
    auto base = std::make_shared<T>();
    return m.Custom(
                duration,
                [base, set = std::move(set), amount, vibrato, elasticity](float t) {
                    // Each step is computed from the captured base, not from the current value, so
                    // the swings do not add up.
                    if (set) set(*base + amount * PunchWave(t, vibrato, elasticity));
                },
                [base, get = std::move(get)] { if (get) *base = get(); })
        .SetEase(Ease::Linear);
}
}  // namespace

Tween& TweenManager::Punch(std::function<float()> get, std::function<void(float)> set, float amount, float duration,
                           int vibrato, float elasticity) {
    return MakePunch<float>(*this, std::move(get), std::move(set), amount, duration, vibrato, elasticity);
}

Tween& TweenManager::Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 amount, float duration,
                           int vibrato, float elasticity) {
    return MakePunch<Vec3>(*this, std::move(get), std::move(set), amount, duration, vibrato, elasticity);
}

// Kills the alive tweens that match. The size is read again on each pass, so a matching tween
// added by a completion callback is killed as well.
template <class Match>
void TweenManager::KillWhere(Match match, bool complete) {
    // A depth counter, not a flag: when a callback inside Update kills a channel it goes 1, 2, 1,
    // and the inner Sweep leaves the list alone for the outer loop.
    ++updating_;
    // Index loop: completing a tween may add more.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The reference stays valid if a callback adds tweens, because the list moves only the
        // owning pointers.
        Tween& t = *tweens_[i];
        if (t.alive() && match(t)) t.Kill(complete);
    }
    --updating_;
    Sweep();
}

void TweenManager::Kill(std::string_view id, bool complete) {
    // Tweens without a name have an empty id, so an empty argument must not match them all. The
    // null checks below do the same for target and channel.
    if (id.empty()) return;
    KillWhere([id](const Tween& t) { return t.id() == id; }, complete);
}
void TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return;
    KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}
void TweenManager::KillChannel(const void* channel, bool complete) {
    if (!channel) return;
    KillWhere([channel](const Tween& t) { return t.channel() == channel; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->alive() && !id.empty() && t->id() == id; });
}
bool TweenManager::IsTweeningTarget(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& t) { return t->alive() && target && t->target() == target; });
}
size_t TweenManager::Count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive(); }));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    ++updating_;
    // Taken before the loop, so tweens added by callbacks wait for the next Update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.alive()) t.Advance(t.unscaled() ? unscaledDt : scaledDt);
    }
    --updating_;
    Sweep();
}

void TweenManager::Clear() {
    // A callback asked for this while a loop is on the list: the tweens are only marked dead,
    // since erasing them would destroy the one now running.
    if (updating_ > 0) {
        for (auto& t : tweens_) t->Kill(false);
        return;
    }
    tweens_.clear();
}

void TweenManager::Sweep() {
    if (updating_ > 0) return;
    std::erase_if(tweens_, [](const auto& t) { return !t->alive(); });
}

}  // namespace eng
