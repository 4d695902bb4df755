#pragma once

class GameManagerGauntlet;

// What the analytics reporters and the idle advert learn of the running
// gauntlet scene (fight state, chapter difficulty, the run file's abilities
// and attempts, the scene's idle interstitial), installed while it runs.
namespace GauntletReportFacts {
void Install(GameManagerGauntlet& gm);
void Clear();
}  // namespace GauntletReportFacts
