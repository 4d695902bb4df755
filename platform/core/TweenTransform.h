#pragma once
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

namespace eng {

class Object;

// Tweens of an object's local transform, started on the object's engine and
// killed with the object. The punch replaces a running punch of the same
// object (completing it first), so repeated punches never drift.
Tween& TweenMove(Object& object, Vec3 localTo, float duration);
Tween& TweenRotate(Object& object, Vec3 localEulerTo, float duration);
Tween& TweenScale(Object& object, Vec3 localScaleTo, float duration);
Tween& PunchScale(Object& object, Vec3 amount, float duration, int vibrato = 6, float elasticity = 1.0f);

}  // namespace eng
