#pragma once
#include <functional>
#include <string>

#include "platform/core/TweenEase.h"

namespace eng {

class Object;

enum class LoopType { Restart, Yoyo };

// One running animation: after `delay` it captures its start value, then
// drives `apply` with the eased progress (0 at the start value, 1 at the end
// value; Back and Elastic curves overshoot) for `duration` seconds per loop.
// Configure it right after creation with the chained setters; the reference
// stays valid until the tween completes or is killed.
class Tween {
public:
    using Apply = std::function<void(float)>;
    Tween(float duration, std::function<void()> capture, Apply apply);

    Tween& SetId(std::string id);
    // Killed with the object (the engine calls KillTarget on destruction).
    Tween& SetTarget(const Object* target);
    // The animated property, so a new tween can replace one on the same
    // property (TweenManager::KillChannel).
    Tween& SetChannel(const void* channel);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `loops` plays in all (1 = once), -1 endless; Yoyo plays every second
    // loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens keep running at time scale 0 (menus over a paused game).
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when the last loop ends (never for endless tweens unless killed
    // with complete = true).
    Tween& OnComplete(std::function<void()> callback);

    const std::string& id() const { return id_; }
    const Object* target() const { return target_; }
    const void* channel() const { return channel_; }
    float duration() const { return duration_; }
    bool unscaled() const { return unscaled_; }
    bool alive() const { return alive_; }
    int completedLoops() const { return loopsDone_; }

    // Advances the tween's own clock by `dt` seconds.
    void Advance(float dt);
    // Stops the tween; with `complete` it first jumps to its final value and
    // fires OnComplete.
    void Kill(bool complete = false);

private:
    void Start();
    void ApplyAt(float t, bool forward);
    bool FinalForward() const;
    void Finish();

    std::string id_;
    const Object* target_ = nullptr;
    const void* channel_ = nullptr;
    float duration_;
    float delayLeft_ = 0;
    float elapsed_ = 0;  // within the current loop
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool started_ = false;
    bool alive_ = true;
    std::function<void()> capture_;
    Apply apply_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace eng
