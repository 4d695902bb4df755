/*
 * Runs three delayed counts from zero and remembers their targets, so that they can be cut short
 * at the right amounts. Each count has its own tween id, which is how Finish stops it.
 */
#include "gauntlet/CoinCounterGauntlet.h"

#include <cmath>
#include <string>

#include "arena/AmountCounter.h"
#include "foundation/Extension.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiText.h"

namespace {
std::string CoinText(float v) { return Extension::FormatFloatWithPrefix(std::trunc(v), false, true); }
std::string WholeText(float v) { return std::to_string(static_cast<int>(v)); }

void CountInto(eng::Engine& e, eng::UiText* text, float to, const char* id, std::string (*format)(float)) {
    if (!text) return;
    // Written at once, because the count waits for kStartDelay and the label would show its old
    // text until then.
    text->text = format(0);
    AmountCounter::Count(e, 0, to, CoinCounterGauntlet::kCountSeconds, [text, format](float v) { text->text = format(v); })
        .SetDelay(CoinCounterGauntlet::kStartDelay)
        .SetId(id)
        .SetTarget(&text->object());
}
}  // namespace

void CoinCounterGauntlet::Count(float coins, int abilityPoints, int gems) {
    // The targets are stored even when a label is missing; Finish reads them and not the tweens.
    coins_ = std::trunc(coins);
    abilityPoints_ = abilityPoints;
    gems_ = gems;
    eng::Engine& e = engine();
    CountInto(e, CoinCounter, coins_, "CashEarn", &CoinText);
    CountInto(e, abilityPointsCounter, static_cast<float>(abilityPoints_), "AbilityEarn", &WholeText);
    CountInto(e, gemCounter, static_cast<float>(gems_), "GemEarn", &WholeText);
}

void CoinCounterGauntlet::Finish() {
    eng::Engine& e = engine();
    // The counts are killed before the final texts are written, otherwise a running one would
    // overwrite them on its next step.
    for (const char* id : {"CashEarn", "AbilityEarn", "GemEarn"}) e.tweens.Kill(id);
    if (CoinCounter) CoinCounter->text = CoinText(coins_);
    if (abilityPointsCounter) abilityPointsCounter->text = WholeText(static_cast<float>(abilityPoints_));
    if (gemCounter) gemCounter->text = WholeText(static_cast<float>(gems_));
}
