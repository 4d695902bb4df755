// The gauntlet reporter's run start and end and the run's economy.
#include <cmath>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"
#include "services/ReportContext.h"

namespace {

using Texts = AnalyticsTexts;
using GS = GameSettingsGauntlet;

// Reads the stored coins with 0 and kMaxCoins as bounds, so a damaged value is not simply taken as
// it stands.
double RunCoins() { return StoredRange::Read(GS::GauntletTotalCoinsFloat, 0, CheckedSettings::kMaxCoins); }
// The stored index goes out unchanged, with no 1 added and no range applied.
int WaveNumber() { return GS::GauntletLevelIndex.Get(); }

// Dimensions 1 to 3: the run file's abilities; an entry that is missing is
// an empty text.
AnalyticsEvent WithAbilities(AnalyticsEvent e) {
    // Taken once per row, so the three dimensions come from the same list.
    const std::vector<std::string> abilities = ReportContext::GauntletAbilities();
    // With one ability stored, dimension 1 holds it and 2 and 3 are empty; a fourth or later entry
    // is left out. Setting all three keeps the row's shape the same.
    for (int i = 0; i < 3; ++i) e.Dimension(i + 1, i < static_cast<int>(abilities.size()) ? abilities[static_cast<size_t>(i)] : "");
    return e;
}

// For rows without dimensions; the ones that need some build their event themselves.
void Publish(const std::string& name, const std::string& category, const std::string& element,
             const std::string& action, double value) {
    AnalyticsReporter::Report(AnalyticsEvent::Make(name, category, element, action).Value(value));
}

}  // namespace

void EventManagerGauntlet::GauntletRunStart() {
    // The value is the attempt count as it stands now, so a run that should be included has to be
    // counted before this call.
    AnalyticsReporter::Report(WithAbilities(AnalyticsEvent::Make("game_action", "gauntlet_run_start", Texts::Chapter(), ""))
                                  .Value(ReportContext::GauntletRunAttempts()));
}

// The cleared waves come from the caller and go into the action: 4 gives "waves_cleared_4". The
// abilities and attempt count are filled in as at the run's start, so the two rows can be
// compared.
void EventManagerGauntlet::GauntletRunEnd(int wavesCleared) {
    AnalyticsReporter::Report(WithAbilities(AnalyticsEvent::Make("game_action", "gauntlet_run_end", Texts::Chapter(),
                                                                 "waves_cleared_" + std::to_string(wavesCleared)))
                                  .Value(ReportContext::GauntletRunAttempts()));
}

// Start and end of a wave differ just in the category; both send the balance, not the change
// during the wave.
void EventManagerGauntlet::GauntletCashWalletStartWave() { Publish("cash_wallet", "wave_start", Texts::Wave(), "", RunCoins()); }
void EventManagerGauntlet::GauntletCashWalletEndWave() { Publish("cash_wallet", "wave_end", Texts::Wave(), "", RunCoins()); }
void EventManagerGauntlet::GauntletCashWalletEndRun() {
    // Uses the stored index, so 7 gives "waves_7"; the run-end event above uses the caller's count
    // instead.
    Publish("cash_wallet", "run_end", Texts::Chapter(), "waves_" + std::to_string(WaveNumber()), RunCoins());
}
void EventManagerGauntlet::GauntletGemWalletRunStart() {
    Publish("diamond_wallet", "run_start", Texts::Chapter(), "", CheckedSettings::Gems());
}
void EventManagerGauntlet::GauntletCashEarnMultiplier(float amount, int multiplier) {
    // std::trunc cuts toward zero, so 99.75 becomes 99. The multiplier is only named in the action
    // and does not change the amount.
    Publish("cash_inflow", "multiplier", Texts::Wave(), std::to_string(multiplier) + "x", std::trunc(amount));
}
void EventManagerGauntlet::GauntletGemInflowRunEnd(int amount) {
    // The chapter is the element and the wave sits in the action's place, which keeps both without
    // needing a dimension.
    Publish("diamond_inflow", "end_of_run", Texts::Chapter(), Texts::Wave(), amount);
}
void EventManagerGauntlet::GauntletGemInflowRunEndMultiplier(int amount) {
    // The layout of the end-of-run row, with the category alone telling the multiplier's gems
    // apart.
    Publish("diamond_inflow", "multiplier", Texts::Chapter(), Texts::Wave(), amount);
}
void EventManagerGauntlet::GauntletAbilityPointInflowRunEnd(int amount) {
    Publish("ability_point_inflow", "end_of_run", Texts::Chapter(), Texts::Wave(), amount);
}
// The wave is the element here, unlike the inflow rows, so the chapter moves to dimension 1.
void EventManagerGauntlet::GauntletGemOutflowRevive(int amount) {
    AnalyticsReporter::Report(
        AnalyticsEvent::Make("diamond_outflow", "revive_run", Texts::Wave(), "").Dimension(1, Texts::Chapter()).Value(amount));
}

// `kind` becomes the action, and the two levels are turned into spinner texts: the player's in
// dimension 1, the enemy's in 2. Swapping the levels would still compile.
void EventManagerGauntlet::GauntletCashEarnOnHit(const std::string& kind, int amount, int playerLevel, int enemyLevel) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("cash_inflow", "hit_earning", Texts::Wave(), kind)
                                  .Dimension(1, Texts::Spinner(playerLevel))
                                  .Dimension(2, Texts::Spinner(enemyLevel))
                                  .Value(amount));
}
// The spinner takes the element, so the wave goes into dimension 1. The cost is cut to whole coins
// in the same way as the multiplier's earnings.
void EventManagerGauntlet::GauntletCashSpentSpawningSpinners(float amount, int spinnerLevel) {
    AnalyticsReporter::Report(AnalyticsEvent::Make("cash_outflow", "spawn_spinner", Texts::Spinner(spinnerLevel), "spawn")
                                  .Dimension(1, Texts::Wave())
                                  .Value(std::trunc(amount)));
}
