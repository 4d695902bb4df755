/*
 * Runs one animation through its delay, a single capture of the start value, its loops and its
 * end. Advance moves the clock and passes eased progress to the apply callback; both the last loop
 * and Kill(true) end in Finish, which clears alive_ before calling onComplete_. A tween that is no
 * longer alive ignores further Advance and Kill calls.
 */
#include "platform/core/Tween.h"

#include <cmath>

namespace eng {

Tween::Tween(float duration, std::function<void()> capture, Apply apply)
    : duration_(duration > 0 ? duration : 0), capture_(std::move(capture)), apply_(std::move(apply)) {}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetChannel(const void* channel) {
    channel_ = channel;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delayLeft_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Start() {
    if (started_) return;
    started_ = true;
    if (capture_) capture_();
}

void Tween::ApplyAt(float t, bool forward) {
    // A backward loop feeds 1 - t to the ease, so it retraces the forward curve in reverse.
    if (apply_) apply_(EaseValue(ease_, forward ? t : 1 - t));
}

// Tells which end the last loop stops at: Yoyo with 2 loops gives (2 - 1) % 2 = 1, so it finishes
// back at the start value. Endless tweens count as forward.
bool Tween::FinalForward() const {
    return loopType_ == LoopType::Restart || loops_ < 0 || (loops_ - 1) % 2 == 0;
}

void Tween::Advance(float dt) {
    if (!alive_ || dt < 0) return;
    if (delayLeft_ > 0) {
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        // The part of the step left after the delay goes into the animation.
        dt -= delayLeft_;
        delayLeft_ = 0;
    }
    Start();
    if (duration_ <= 0) {  // instant: jump to the end, even when endless
        Kill(true);
        return;
    }
    elapsed_ += dt;
    // A long step may cross several loops: with duration 2, elapsed 1.5 and dt 3 the sum is 4.5,
    // so 2 loops are done and 0.5 remains, progress 0.25.
    const int whole = static_cast<int>(std::floor(elapsed_ / duration_));
    if (loops_ >= 0 && loopsDone_ + whole >= loops_) {
        loopsDone_ = loops_;
        ApplyAt(1, FinalForward());
        if (onUpdate_) onUpdate_();
        Finish();
        return;
    }
    loopsDone_ += whole;
    elapsed_ -= static_cast<float>(whole) * duration_;
    const bool forward = loopType_ == LoopType::Restart || loopsDone_ % 2 == 0;
    ApplyAt(elapsed_ / duration_, forward);
    if (onUpdate_) onUpdate_();
}

void Tween::Kill(bool complete) {
    if (!alive_) return;
    if (!complete) {
        alive_ = false;
        return;
    }
    Start();
    ApplyAt(1, FinalForward());
    Finish();
}

void Tween::Finish() {
    alive_ = false;
    // Moved out first: the callback may start tweens or destroy what owns us.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

}  // namespace eng
