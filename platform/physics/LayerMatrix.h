#pragma once
#include <array>
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace eng {

// Which of the 32 layers collide with which; symmetric, all pairs on at first.
class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }
    static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    // Returns false (and changes nothing) for a layer outside 0..31.
    bool Set(int a, int b, bool collide);
    bool Collides(int a, int b) const {
        return Valid(a) && Valid(b) && (rows_[static_cast<size_t>(a)] >> b & 1u) != 0;
    }

private:
    std::array<uint32_t, kLayerCount> rows_{};
};

}  // namespace eng
