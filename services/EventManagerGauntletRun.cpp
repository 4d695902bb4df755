// The gauntlet reporter's run, wave and board events.
#include "foundation/settings/GameSettingsGauntlet.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"

namespace {

using Texts = AnalyticsTexts;

// For rows that need neither dimensions nor a value; such a row says nothing about the wave or
// chapter.
void Report(const std::string& category, const std::string& element, const std::string& action) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("game_action", category, element, action));
}

// The rows whose element is the wave and whose dimension 1 is the chapter.
void ReportInWave(const std::string& category, const std::string& action) {
    AnalyticsReporter::Report(
        AnalyticsEvent::Make("game_action", category, Texts::Wave(), action).Dimension(1, Texts::Chapter()));
}

// Returns the row unsent because the cash purchase still adds a value, while the two video rows go
// out as they are.
AnalyticsEvent Spawn(int spawnIndex, const std::string& action) {
    return AnalyticsEvent::Make("game_action", "gauntlet_spawn_spinner", std::to_string(spawnIndex), action)
        .Dimension(1, Texts::Chapter())
        .Dimension(2, Texts::Wave());
}

// The value is the stored level index minus one, so an index of 5 is reported as 4. It is read
// when the call is made, so moving the call across a change of the index shifts the reported
// level.
void ReportDiamond(const std::string& action, const std::string& winLose) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("game_action", "diamond_multiplier", Texts::Chapter(), action)
                                  .Dimension(1, winLose)
                                  .Value(GameSettingsGauntlet::GauntletLevelIndex.Get() - 1));
}

}  // namespace

// Start and end have categories of their own, and the end carries the caller's win or lose text as
// its action.
void EventManagerGauntlet::GauntletWaveStart() { ReportInWave("gauntlet_wave_start", "start"); }
void EventManagerGauntlet::GauntletWaveEnd(const std::string& winLoseText) { ReportInWave("gauntlet_wave_end", winLoseText); }

// "spawn" marks a spinner paid for with cash, with the sum as the value. The video route uses
// "click" and then "buy", so the action alone tells the two routes apart.
void EventManagerGauntlet::GauntletSpinnerSpawnedWithCash(int spawnIndex, float cashSpent) {
    AnalyticsReporter::Report(Spawn(spawnIndex, "spawn").Value(cashSpent));
}
void EventManagerGauntlet::GauntletSpinnerBuyRVButtonClicked(int spawnIndex) { AnalyticsReporter::Report(Spawn(spawnIndex, "click")); }
void EventManagerGauntlet::GauntletSpinnerSpawnedWithRV(int spawnIndex) { AnalyticsReporter::Report(Spawn(spawnIndex, "buy")); }

// The element is built from the spinner's level, not from a spawn index as in the spawn rows; the
// dimensions match theirs.
void EventManagerGauntlet::GauntletSpinnerMerged(int spinnerLevel) {
    AnalyticsReporter::Report(
        AnalyticsEvent::Make("game_action", "gauntlet_spinner_merge", Texts::Spinner(spinnerLevel), "no_thanks")
            .Dimension(1, Texts::Chapter())
            .Dimension(2, Texts::Wave()));
}

// Click, earn and refusal share one category, so the action is what separates them.
void EventManagerGauntlet::GauntletCashMultiplierClick() { ReportInWave("cash_multiplier", "click"); }
void EventManagerGauntlet::GauntletCashMultiplierEarn() { ReportInWave("cash_multiplier", "multiply"); }
void EventManagerGauntlet::GauntletCashMultiplierNoThanks() { ReportInWave("cash_multiplier", "no_thanks"); }
// Success and failure build the same kind of row and differ only in the text passed in, so the
// texts for `how` and `why` must not overlap, or a revive could not be told from a refusal.
void EventManagerGauntlet::GauntletPopUpReviveShown() { ReportInWave("revive_popup", "show"); }
void EventManagerGauntlet::GauntletPopUpReviveSuccess(const std::string& how) { ReportInWave("revive_popup", how); }
void EventManagerGauntlet::GauntletPopUpReviveFail(const std::string& why) { ReportInWave("revive_popup", why); }
// The answer is sent as given, next to the "show" row of the same wave and chapter.
void EventManagerGauntlet::GauntletQuitRunShown() { ReportInWave("quit_popup", "show"); }
void EventManagerGauntlet::GauntletQuitRunClick(const std::string& answer) { ReportInWave("quit_popup", answer); }
// These three carry no wave or chapter. For the run's exit, "click" is the button press and "exit"
// the exit taking effect.
void EventManagerGauntlet::GauntletModeHomeButtonClicked() { Report("hud_click", "home", "gauntlet_mode"); }
void EventManagerGauntlet::GauntletExitButtonClicked() { Report("hud_click", "gauntlet_run_exit", "click"); }
void EventManagerGauntlet::GauntletExitButtonTriggered() { Report("hud_click", "gauntlet_run_exit", "exit"); }
// `w` is the win or lose text and ends up in dimension 1, so each answer can be split by how the
// run ended.
void EventManagerGauntlet::GauntletDiamondMultiplierClick(const std::string& w) { ReportDiamond("click", w); }
void EventManagerGauntlet::GauntletDiamondMultiplierEarn(const std::string& w) { ReportDiamond("multiply", w); }
void EventManagerGauntlet::GauntletDiamondMultiplierNoThanks(const std::string& w) { ReportDiamond("no_thanks", w); }
