#pragma once

namespace eng {

class Object;

// Placeholder until the tween system lands: the engine advances it once per
// frame and kills an object's tweens when the object is destroyed.
class TweenManager {
public:
    void Update(float scaledDt, float unscaledDt) { (void)scaledDt; (void)unscaledDt; }
    void KillTarget(const Object* target) { (void)target; }
    void Clear() {}
};

}  // namespace eng
