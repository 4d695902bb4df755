#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

// Short-lived board effects taken from and returned to small pools: the
// spawn puff (poofSFX) and the merge flash.
class ParticalManager : public CustomSingleton<ParticalManager> {
public:
    static constexpr float kEffectSeconds = 1.0f;
    eng::Object* effectParent = nullptr;

    // Shows the spawn puff at `position`; it returns to its pool after 1 s.
    void poofSFX(eng::Vec3 position);
    // The flash and ring burst of a merge.
    void MergeFlash(eng::Vec3 position);
    int ActiveEffects() const;

private:
    struct Pool {
        std::vector<eng::Object*> objects;
    };
    eng::Object& Take(Pool& pool, bool puff);
    void Show(Pool& pool, bool puff, eng::Vec3 position);
    Pool puffs_, flashes_;
};
