/*
 * Builds tweens that read and write an object's local transform, using the tween manager of the
 * object's engine. The callbacks keep a raw pointer to the transform, so each tween sets the
 * object as its target and can be killed along with it.
 */
#include "platform/core/TweenTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace eng {
namespace {
TweenManager& Tweens(Object& object) { return object.engine().tweens; }
}  // namespace

Tween& TweenMove(Object& object, Vec3 localTo, float duration) {
    Transform* t = &object.transform;
    return Tweens(object)
        .To([t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, localTo, duration)
        .SetTarget(&object);
}

Tween& TweenRotate(Object& object, Vec3 localEulerTo, float duration) {
    Transform* t = &object.transform;
    return Tweens(object)
        .To([t] { return t->localEulerAngles; }, [t](Vec3 v) { t->localEulerAngles = v; }, localEulerTo, duration)
        .SetTarget(&object);
}

Tween& TweenScale(Object& object, Vec3 localScaleTo, float duration) {
    Transform* t = &object.transform;
    return Tweens(object)
        .To([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, localScaleTo, duration)
        .SetTarget(&object);
}

Tween& PunchScale(Object& object, Vec3 amount, float duration, int vibrato, float elasticity) {
    Transform* t = &object.transform;
    // The field's address serves as the key, distinct for each object. Only punches set it, so
    // TweenScale tweens are not replaced.
    const void* channel = &t->localScale;
    // Completing the old punch restores its base scale; otherwise the new one could capture a
    // scale in mid-swing, say 1.2 instead of 1, and settle there.
    Tweens(object).KillChannel(channel, true);
    return Tweens(object)
        .Punch([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, amount, duration, vibrato,
               elasticity)
        .SetTarget(&object)
        .SetChannel(channel);
}

}  // namespace eng
