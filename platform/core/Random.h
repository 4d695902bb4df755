#pragma once
#include <cstdint>

namespace eng {

// Small, seedable, platform-independent generator (xoshiro128**), so a seeded
// run draws the same numbers on every machine and standard library.
// Range rules: whole-number ranges exclude the upper end unless the caller
// asks for RangeInclusive; real ranges include both ends.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Uniform in [minInclusive, maxExclusive); returns min when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    int RangeInclusive(int minInclusive, int maxInclusive);
    // Uniform in [min, max], both ends reachable.
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();

private:
    uint32_t s_[4];
};

}  // namespace eng
