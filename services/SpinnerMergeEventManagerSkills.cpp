// The skill and bonus spinner reports of SpinnerMergeEventManager.
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

AnalyticsEvent Bonus(const SpinnerMergeEventManager::BonusOffer& o, const std::string& action) {
    // The cast drops the fraction: a win rate of 0.875 gives 87.5, becomes 87 and lands in band
    // "85_90". A rate of 1.5 gives 150, and the dimension then carries the out-of-range text.
    const int percent = static_cast<int>(o.winRate * 100.0f);
    return AnalyticsEvent::Make("bonus_spinner" + o.spawnType, AnalyticsTexts::MainLevel(),
                                AnalyticsTexts::Spinner(o.level + 1), action)
        .Dimension(1, SpinnerMergeEventManager::GetNumberRangeString(percent))
        .Dimension(2, std::to_string(o.coolDown) + " sec")
        .Dimension(3, std::to_string(o.spinnerType));
}

}  // namespace

std::string SpinnerMergeEventManager::GetNumberRangeString(int percent) {
    // Without this check -3 would divide to 0 and be reported as the valid band "0_5".
    if (percent < 0 || percent > 100) return "Number out of range";
    // Integer division finds the lower edge: 87 / 5 is 17, times 5 is 85. An edge belongs to the
    // band above it, so 90 gives "90_95".
    const int low = percent / 5 * 5;
    // The cap matters only for a full 100, which becomes "100_100" instead of "100_105"; 95 to 99
    // reach 100 either way.
    const int high = low >= 95 ? 100 : low + 5;
    return std::to_string(low) + "_" + std::to_string(high);
}

void SpinnerMergeEventManager::SkillUnlock(const std::string& skillName) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("game_action", "ability_unlock", skillName, "unlock").Dimension(1, AnalyticsTexts::MainLevel()));
}

void SpinnerMergeEventManager::SkillClick(const std::string& skillName) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("game_action", "ability", skillName, "click").Dimension(1, AnalyticsTexts::MainLevel()));
}

void SpinnerMergeEventManager::BonusSpinnerShow(const BonusOffer& offer) { AnalyticsReporter::Report(Bonus(offer, "show")); }

void SpinnerMergeEventManager::BonusSpinnerClick(const BonusOffer& offer, int secondsShown) {
    // Click and claim add the time the offer was on screen, with its unit; the show event has no
    // such time yet.
    AnalyticsReporter::Report(Bonus(offer, "click").Value(secondsShown, AnalyticsUnit::Seconds));
}

void SpinnerMergeEventManager::BonusSpinnerClaim(const BonusOffer& offer, int secondsShown) {
    AnalyticsReporter::Report(Bonus(offer, "claim").Value(secondsShown, AnalyticsUnit::Seconds));
}
