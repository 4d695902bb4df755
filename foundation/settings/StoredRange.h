#pragma once
#include <cstdint>
#include <string_view>

#include "foundation/settings/StoredSetting.h"

// Checks a value read from the store against the range the game itself
// writes. The store may hold anything (an edited or damaged file, a value of
// another build), so a value outside its range is replaced where it is read:
// by the nearest valid value, or by the setting's default where there is no
// nearest one (NaN). One warning line per key and value; nothing is written
// back, the game's next write of the key stores a valid value again.
class StoredRange {
public:
    static int32_t Nearest(std::string_view key, int32_t value, int32_t min, int32_t max);
    static int32_t OrDefault(std::string_view key, int32_t value, int32_t min, int32_t max, int32_t fallback);
    static float Nearest(std::string_view key, float value, float min, float max, float fallback);

    static int32_t Read(const IntSetting& s, int32_t min, int32_t max) { return Nearest(s.Key(), s.Get(), min, max); }
    static float Read(const FloatSetting& s, float min, float max) {
        return Nearest(s.Key(), s.Get(), min, max, s.DefaultValue());
    }

    // A new game reports its damaged values again.
    static void ForgetReports();
};
