// The gauntlet reporter's onboarding steps: once per install, and once per
// event iteration (the hard reset of a new iteration clears those flags).
#include "foundation/SettingsStore.h"
#include "foundation/settings/StoreKeys.h"
#include "services/AnalyticsReporter.h"
#include "services/AnalyticsTexts.h"
#include "services/EventManagerGauntlet.h"

namespace {

// The highest step number in use, and the inclusive end of the loop in RemoveAllUEFlags. Raise it
// when adding step 13, or that step's flag would outlive the reset and the step would go out in
// one iteration only.
constexpr int kIterationSteps = 12;

// Both step families end here: the flag decides how often a step is sent, and the category, "ftue"
// or "ue", tells apart rows that share a number.
void Step(const std::string& flag, const char* category, int n, const std::string& element, bool withMainLevel) {
    AnalyticsEvent e = AnalyticsEvent::Make("game_action", category, element, std::to_string(n));
    // Dimension changes the event in place, so it has to come before the report.
    if (withMainLevel) e.Dimension(1, AnalyticsTexts::MainLevel());
    AnalyticsReporter::ReportOnce(flag, e);
}

// Steps 1 to 4 carry the main level; the run's steps (5 on) none.
void Install(int n, const std::string& element) { Step(StoreKeys::GauntletFTUEStep(n), "ftue", n, element, n <= 4); }
// Every per-iteration step carries the main level, since these steps recur while the player moves
// on in the main game.
void Iteration(int n, const std::string& element) { Step(StoreKeys::GauntletUEStep(n), "ue", n, element, true); }

}  // namespace

// Step 5 becomes category "ftue", element "gauntlet_run_1", action "5" and no dimension. The
// numbers skip 18 and 23, which the two ability upgrade methods send using the same flags; filling
// those gaps here would make two steps compete for one flag.
void EventManagerGauntlet::GauntletFTUEStartsFirstRun() { Install(5, "gauntlet_run_1"); }
void EventManagerGauntlet::GauntletFTUEStartsFirstWave() { Install(6, "gauntlet_wave_1_start"); }
void EventManagerGauntlet::GauntletFTUEndOfFirstWaveEnd() { Install(7, "gauntlet_wave_1_end"); }
void EventManagerGauntlet::GauntletFTUELevelUp() { Install(8, "gauntlet_levelup"); }
void EventManagerGauntlet::GauntletFTUEPowerUpsShowed() { Install(9, "gauntlet_powerup_show"); }
void EventManagerGauntlet::GauntletFTUEPowerUpClaimed() { Install(10, "gauntlet_powerup_claim"); }
void EventManagerGauntlet::GauntletFTUEFreePowerUpShowed() { Install(11, "gauntlet_free_powerup_show"); }
void EventManagerGauntlet::GauntletFTUEEndOfWave() { Install(12, "gauntlet_wave_end"); }
void EventManagerGauntlet::GauntletFTUESecondWaveLoad() { Install(13, "gauntlet_second_wave_load"); }
void EventManagerGauntlet::GauntletFTUESecondWaveStart() { Install(14, "gauntlet_second_wave_start"); }
void EventManagerGauntlet::GauntletFTUESecondWaveEnd() { Install(15, "gauntlet_second_wave_end"); }
void EventManagerGauntlet::GauntletFTUEFeatureFirstRunEnd() { Install(16, "gauntlet_end_run"); }
void EventManagerGauntlet::GauntletFTUEAbilityOpen() { Install(17, "gauntlet_abilitiy_screen"); }
void EventManagerGauntlet::GauntletFTUEAbilityScreenExit() { Install(19, "gauntlet_abilitiy_exit"); }
void EventManagerGauntlet::GauntletFTUEStartsSecondRun() { Install(20, "gauntlet_run_2"); }
void EventManagerGauntlet::GauntletFTUEFreezeAbilityApply() { Install(21, "gauntlet_abilitiy_apply"); }
void EventManagerGauntlet::GauntletFTUEEndsSecondRun() { Install(22, "gauntlet_end_run_2"); }
void EventManagerGauntlet::GauntletFTUEWinNormalMode() { Install(24, "gauntlet_normal_mode_win"); }
void EventManagerGauntlet::GauntletFTUEWinHardMode() { Install(25, "gauntlet_hard_mode_win"); }
void EventManagerGauntlet::GauntletFTUEWinExtremeMode() { Install(26, "gauntlet_extreme_mode_win"); }

// The gaps at 1, 2, 6 and 9 belong to the unlock, enter and ability upgrade steps, which are sent
// elsewhere with the same flag keys.
void EventManagerGauntlet::GauntletUEFirstRunStart() { Iteration(3, "gauntlet_run_start_1"); }
void EventManagerGauntlet::GauntletUEFirstWaveEnd() { Iteration(4, "gauntlet_wave_1_end"); }
void EventManagerGauntlet::GauntletUEFirstRunEnd() { Iteration(5, "gauntlet_run_1_end"); }
void EventManagerGauntlet::GauntletUESecondRunStart() { Iteration(7, "gauntlet_run_start_2"); }
void EventManagerGauntlet::GauntletUESecondRunEnd() { Iteration(8, "gauntlet_run_end_2"); }
void EventManagerGauntlet::GauntletUENormalModeWin() { Iteration(10, "gauntlet_normal_mode_win"); }
void EventManagerGauntlet::GauntletUEHardModeWin() { Iteration(11, "gauntlet_hard_mode_win"); }
void EventManagerGauntlet::GauntletUEExtremeModeWin() { Iteration(12, "gauntlet_extreme_mode_win"); }

// Call this when a new iteration starts, before its first step is reported; a step sent earlier
// would lose its flag and could be sent twice. The once-per-install flags are left alone.
void EventManagerGauntlet::RemoveAllUEFlags() {
    for (int n = 0; n <= kIterationSteps; ++n) SettingsStore::Get().DeleteKey(StoreKeys::GauntletUEStep(n));
}
