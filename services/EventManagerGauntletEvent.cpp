// The gauntlet reporter's event schedule, entry, pop-up and upgrade events.
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoreKeys.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"

namespace {

using Texts = AnalyticsTexts;
using GS = GameSettingsGauntlet;

// Starts a "game_action" row and returns it unsent, so the caller can still chain dimensions or a
// value before handing it to the reporter.
AnalyticsEvent Action(const std::string& category, const std::string& element, const std::string& action) {
    return AnalyticsEvent::Make("game_action", category, element, action);
}

// Gauntlet onboarding step n, once per install; steps 1 to 4 carry the main level.
void Onboarding(int n, const std::string& element) {
    // The step number travels as the action text, and the same n picks the once-only flag below,
    // so a row and its flag cannot name different steps.
    AnalyticsEvent e = Action("ftue", element, std::to_string(n));
    // The limit matters for steps 18 and 23, which are sent through here as well and go out
    // without the dimension.
    if (n <= 4) e.Dimension(1, Texts::MainLevel());
    // The flag depends on n alone, not on the element: a new step that reuses a number would be
    // held back wherever the old one has been sent.
    AnalyticsReporter::ReportOnce(StoreKeys::GauntletFTUEStep(n), e);
}

// Per-iteration onboarding step n (its flags are cleared by the hard reset).
void PerIteration(int n, const std::string& element) {
    // The flag carries no iteration number, so a step can be sent again only after
    // RemoveAllUEFlags has deleted its key.
    AnalyticsReporter::ReportOnce(StoreKeys::GauntletUEStep(n),
                                  Action("ue", element, std::to_string(n)).Dimension(1, Texts::MainLevel()));
}

}  // namespace

// Sent on every call, with no once-only flag; the fetched value takes the last text field.
void EventManagerGauntlet::FireBaseVariableFetchedSuccessfully(const std::string& key, const std::string& value) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("firebase", "remote_config", key, value));
}
// Here the value in use moves to the third field, which leaves the last one for the default, so
// both can be compared in one row.
void EventManagerGauntlet::FireBaseVariableInGameValues(const std::string& key, const std::string& value,
                                                        const std::string& defaultText) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("gauntlet_stats", key, value, defaultText));
}

// The iteration is part of the flag key, so this goes once per iteration without any clearing. In
// iteration 3 the first call sends action "3" and later calls send nothing; iteration 4 has a key
// of its own.
void EventManagerGauntlet::EventUnlocked() {
    const std::string n = std::to_string(GS::GauntletIteration.Get());
    AnalyticsReporter::ReportOnce(StoreKeys::GauntletEventUnlockStep(GS::GauntletIteration.Get()),
                                  Action("gauntlet_mode", "unlock", n));
}
// Same scheme as EventUnlocked under a separate key, so unlocking and entering the same iteration
// are each reported once, whichever comes first.
void EventManagerGauntlet::EventEntered() {
    const std::string n = std::to_string(GS::GauntletIteration.Get());
    AnalyticsReporter::ReportOnce(StoreKeys::GauntletEventEnterStep(GS::GauntletIteration.Get()),
                                  Action("gauntlet_mode", "enter", n));
}
// The enabled and disabled clicks differ only in the action; the caller picks the method by the
// state of the button.
void EventManagerGauntlet::GauntletModeEnabledHUDButtonClicked() {
    AnalyticsReporter::Report(Action("hud_click", "gauntlet_mode", "enabled").Dimension(1, Texts::MainLevel()));
}
void EventManagerGauntlet::GauntletModeDisabledHUDButtonClicked() {
    AnalyticsReporter::Report(Action("hud_click", "gauntlet_mode", "disabled").Dimension(1, Texts::MainLevel()));
}
// In the teaser rows the main level is the element itself, not dimension 1 as in the HUD rows.
void EventManagerGauntlet::FeatureTeaserShow() { AnalyticsReporter::Report(Action("gauntlet_teaser", Texts::MainLevel(), "show")); }
// The caller's answer is passed on unchanged as the action, so its spelling is what the report
// will show.
void EventManagerGauntlet::FeatureTeaserNotifRequest(const std::string& notifyOrOkay) {
    AnalyticsReporter::Report(Action("gauntlet_teaser", Texts::MainLevel(), notifyOrOkay));
}
void EventManagerGauntlet::FeatureIntroShow() { AnalyticsReporter::Report(Action("gauntlet_teaser", Texts::MainLevel(), "show")); }
void EventManagerGauntlet::FeatureIntroButtonAction(const std::string& laterOrLetsGo) {
    AnalyticsReporter::Report(Action("gauntlet_teaser", Texts::MainLevel(), laterOrLetsGo));
}
// The wave and chapter texts are read at the moment of the call, so the popup must be reported
// while the settings still describe the run it offers to resume.
void EventManagerGauntlet::GauntletPopUPResumeShown() {
    AnalyticsReporter::Report(Action("resume_popup", Texts::Wave(), "show").Dimension(1, Texts::Chapter()));
}
void EventManagerGauntlet::GauntletPopUPResumeClick(const std::string& comfirmCancel) {
    AnalyticsReporter::Report(Action("resume_popup", Texts::Wave(), comfirmCancel).Dimension(1, Texts::Chapter()));
}
// A wallet snapshot rather than a change: the value is the whole gem total on entry, and the level
// index goes in the last text field.
void EventManagerGauntlet::GauntletModeEnterGemWallet() {
    AnalyticsReporter::Report(AnalyticsEvent::Make("diamond_wallet", "enter_mode", "", std::to_string(GS::GauntletLevelIndex.Get()))
                                  .Value(GameSettings::GauntletTotalGems.Get()));
}

// These numbers share one sequence, and one set of flags, with the steps in the onboarding source:
// 1 to 4, 18 and 23 are sent here, the rest of 1 to 26 there. A new step needs a number free in
// both.
void EventManagerGauntlet::GauntletFTUEFeatureAppears() { Onboarding(1, "gauntlet_appear"); }
void EventManagerGauntlet::GauntletFTUETeaserAppears() { Onboarding(2, "teaser_appear"); }
void EventManagerGauntlet::GauntletFTUEIntroAppears() { Onboarding(3, "teaser_appear"); }
void EventManagerGauntlet::GauntletFTUEFeatureEnter() { Onboarding(4, "gauntlet_enter"); }
void EventManagerGauntlet::GauntletFTUEAbilityUpgrade() { Onboarding(18, "gauntlet_abilitiy_upgrade_1"); }
void EventManagerGauntlet::GauntletFTUESecondUpgrade() { Onboarding(23, "gauntlet_abilitiy_upgrade_2"); }
// Likewise split: 1, 2, 6 and 9 are sent here, the rest of 1 to 12 in the onboarding source, whose
// RemoveAllUEFlags clears them all.
void EventManagerGauntlet::GauntletUEFeatureUnlock() { PerIteration(1, "gauntlet_unlock"); }
void EventManagerGauntlet::GauntletUEFeatureEnter() { PerIteration(2, "gauntlet_enter"); }
void EventManagerGauntlet::GauntletUEFirstAbilityUpgrade() { PerIteration(6, "gauntlet_abilitiy_upgrade_1"); }
void EventManagerGauntlet::GauntletUESecondAbilityUpgrade() { PerIteration(9, "gauntlet_abilitiy_upgrade_2"); }

// The badge state is sent as a number, 1 when it was showing and 0 when not, because the value
// field is numeric.
void EventManagerGauntlet::GauntletModeAbilitiesButtonClicked(bool badgeEnabled) {
    AnalyticsReporter::Report(Action("hud_click", "gauntlet_abilities", "").Value(badgeEnabled ? 1 : 0));
}
void EventManagerGauntlet::GauntletPowerUpsButtonClicked() { AnalyticsReporter::Report(Action("hud_click", "powerups", "")); }
// Dimension 2 names the spinner one above the highest reached: with a highest of 7 it is the text
// for 8.
void EventManagerGauntlet::SpinnerShopIconClicked() {
    AnalyticsReporter::Report(Action("hud_click", "spinner_shop", "click")
                                  .Dimension(1, Texts::MainLevel())
                                  .Dimension(2, Texts::Spinner(CheckedSettings::HighestSpinner() + 1)));
}
void EventManagerGauntlet::SpinnerShopClosed() {
    AnalyticsReporter::Report(Action("hud_click", "spinner_shop", "close").Dimension(1, Texts::MainLevel()));
}
// Reports the upgrade as a player action. It does not send the matching outflow row, so a caller
// that wants both must also call GauntletAbilityPointsOutflowUpgradeAbility.
void EventManagerGauntlet::GauntletUpgradeAbility(const std::string& abilityName, const std::string& upgradeLevel,
                                                  int diamondSpend) {
    AnalyticsReporter::Report(Action("upgrade_ability", abilityName, upgradeLevel).Value(diamondSpend));
}
void EventManagerGauntlet::GauntletSpawnSpinnerUpgrade(int spinnerLevel, int diamondSpend) {
    AnalyticsReporter::Report(Action("upgrade_spinner", std::to_string(spinnerLevel), "").Value(diamondSpend));
}
// The currency side of an upgrade: the amount is passed as a positive number, and the "outflow" in
// the event name gives its direction.
void EventManagerGauntlet::GauntletAbilityPointsOutflowUpgradeAbility(const std::string& abilityName, int amount,
                                                                     int levelReached) {
    AnalyticsReporter::Report(
        AnalyticsEvent::Make("ability_point_outflow", "upgrade_ability", abilityName, std::to_string(levelReached))
            .Value(amount));
}
// A spinner upgrade has no ability name, so that field stays empty and the level keeps the same
// position as in the ability row.
void EventManagerGauntlet::GauntletGemOutflowUpgradeSpawnSpinner(int amount, int levelReached) {
    AnalyticsReporter::Report(
        AnalyticsEvent::Make("diamond_outflow", "upgrade_spinner", "", std::to_string(levelReached)).Value(amount));
}
// The click and the earning are separate rows, so offers taken up can be set against those
// completed.
void EventManagerGauntlet::GauntletFreeAbilityPointsClicked() {
    AnalyticsReporter::Report(Action("free_ability_points", "", "click"));
}
void EventManagerGauntlet::GauntletFreeAbilityPointsEarned() {
    AnalyticsReporter::Report(Action("free_ability_points", "", "earn"));
}
// The inflow row for the points. The 100 is a literal, not read from a setting, so it has to be
// edited by hand if the granted amount changes.
void EventManagerGauntlet::FreeAbilityPointsEarned() {
    AnalyticsReporter::Report(AnalyticsEvent::Make("ability_point_inflow", "free_ability_points", "", "").Value(100));
}
