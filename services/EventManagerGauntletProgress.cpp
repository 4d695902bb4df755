// The gauntlet reporter's power-up, experience and ability events.
#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"

namespace {

using Texts = AnalyticsTexts;

AnalyticsEvent Action(const std::string& category, const std::string& element, const std::string& action) {
    return AnalyticsEvent::Make("game_action", category, element, action);
}

// Puts the chapter in dimension 1 and the wave in dimension 2. Dimension 3 stays free, and
// BonusPowerUp uses it for the experience level.
AnalyticsEvent InWave(const std::string& category, const std::string& element, const std::string& action) {
    return Action(category, element, action).Dimension(1, Texts::Chapter()).Dimension(2, Texts::Wave());
}

// Unlike the InWave rows, dimensions 1 and 2 hold the run index and the level index as plain
// numbers, so the two kinds cannot be compared by dimension number.
AnalyticsEvent Reroll(const std::string& action) {
    return Action("powerup_reroll", Texts::XPLevel(), action)
        .Dimension(1, std::to_string(GameSettingsGauntlet::CurrentRunIndex.Get()))
        .Dimension(2, std::to_string(GameSettingsGauntlet::GauntletLevelIndex.Get()));
}

// Name and level are joined without a separator: "Shield" at level 2 becomes "Shield2".
void BonusPowerUp(const std::string& powerUpName, int powerUpLevel, const std::string& action) {
    AnalyticsReporter::Report(
        InWave("bonus_powerup", powerUpName + std::to_string(powerUpLevel), action).Dimension(3, Texts::XPLevel()));
}

}  // namespace

// The category itself is the experience level text, with chapter and wave in the other two fields,
// which leaves the dimensions for the choices offered.
void EventManagerGauntlet::GauntletModePowerUpShown(int reRollCount, const std::vector<std::string>& powerUps) {
    AnalyticsEvent e = Action(Texts::XPLevel(), Texts::Chapter(), Texts::Wave());
    // Dimensions count from 1, so choice 0 goes to dimension 1. Choices past the third are
    // dropped, and with fewer than three the remaining dimensions stay unset.
    for (size_t i = 0; i < powerUps.size() && i < 3; ++i) e.Dimension(static_cast<int>(i) + 1, powerUps[i]);
    AnalyticsReporter::Report(e.Value(reRollCount));
}

// The level comes from the caller, not from the stored text that the reroll and bonus rows read.
void EventManagerGauntlet::GauntletXPLevelUp(int XPLevel) {
    AnalyticsReporter::Report(InWave("gauntlet_level_up", std::to_string(XPLevel), ""));
}

void EventManagerGauntlet::GauntletSelectPowerUp(int XPLevel, const std::string& powerUpName) {
    AnalyticsReporter::Report(InWave("powerup_select", std::to_string(XPLevel), powerUpName));
}

// "click" is the request and "reroll" the completed one; neither method sends the other's row.
void EventManagerGauntlet::GauntletReRollClick() { AnalyticsReporter::Report(Reroll("click")); }
void EventManagerGauntlet::GauntletReRollSuccsess() { AnalyticsReporter::Report(Reroll("reroll")); }

// The four steps of a bonus offer differ only in the action, so they can be counted against each
// other for the same name and level.
void EventManagerGauntlet::FreePowerUpShowed(const std::string& n, int l) { BonusPowerUp(n, l, "show"); }
void EventManagerGauntlet::FreePowerUpRVClick(const std::string& n, int l) { BonusPowerUp(n, l, "click"); }
void EventManagerGauntlet::FreePowerUpClaim(const std::string& n, int l) { BonusPowerUp(n, l, "claim"); }
void EventManagerGauntlet::FreePowerUpNoThanks(const std::string& n, int l) { BonusPowerUp(n, l, "no_thanks"); }

void EventManagerGauntlet::PowerUpInfoClicked(const std::string& powerUpName) {
    AnalyticsReporter::Report(Action("powerup_info", powerUpName, "click"));
}

void EventManagerGauntlet::GauntletAbilityUse(const std::string& abilityName) {
    AnalyticsReporter::Report(InWave("apply_ability", abilityName + "_level", "use"));
}
