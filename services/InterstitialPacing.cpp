/*
 * Decides whether an interstitial may show, testing the free levels before the time since the last
 * reset, and writes `why` only when it refuses.
 */
#include "services/InterstitialPacing.h"

#include <cmath>

bool InterstitialPacing::Allows(const Rules& rules, int levelIndex, double now, std::string& why) const {
    if (levelIndex < rules.freeLevels) {
        why = "level index " + std::to_string(levelIndex) + " is within the first " + std::to_string(rules.freeLevels);
        return false;
    }
    const double waited = now - lastReset_;
    if (waited < rules.intervalSeconds) {
        // Rounded up, so 0.2 s left reads as 1 and not 0.
        why = std::to_string(static_cast<int>(std::ceil(rules.intervalSeconds - waited))) + " s of the interval left";
        return false;
    }
    return true;
}
