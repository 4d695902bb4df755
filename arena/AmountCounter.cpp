#include "arena/AmountCounter.h"

#include <cmath>

#include "foundation/Extension.h"
#include "platform/core/Engine.h"

namespace AmountCounter {

std::string Coins(float coins) { return Extension::FormatFloatWithPrefix(coins, true, true); }

std::string Whole(float amount) { return Extension::FormatFloatWithPrefix(std::round(amount), false, false); }

eng::Tween& Count(eng::Engine& engine, float from, float to, float seconds, std::function<void(float)> write) {
    return engine.tweens.Custom(seconds, [from, to, write = std::move(write)](float t) {
        // The last step lands exactly on `to`: payouts read the final value.
        write(t >= 1 ? to : from + (to - from) * t);
    });
}

}  // namespace AmountCounter
