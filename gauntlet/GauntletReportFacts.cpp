/*
 * Connects the running gauntlet scene to the report context and the idle advert through callbacks.
 * Each callback reads its value when it is called, so reports follow the current state and not the
 * one at installation. Clear must run before the game manager goes away.
 */
#include "gauntlet/GauntletReportFacts.h"

#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "services/InactiveAd.h"
#include "services/ReportContext.h"

namespace {
// Indexed by the stored ability type, so the order must match those numbers.
const char* const kAbilityNames[] = {"freeze", "heal", "frenzy", "fireBlast"};

// The current run's record in the document in memory (no load: a report
// must not apply a pending reset).
const RunSaveData* CurrentRecord() {
    const SaveData& save = SaveManagerGauntlet::Get().save;
    const int run = GameSettingsGauntlet::CurrentRunIndex.Get();
    if (run < 0 || static_cast<size_t>(run) >= save.runSaveData.size()) return nullptr;
    return &save.runSaveData[static_cast<size_t>(run)];
}
}  // namespace

namespace GauntletReportFacts {

void Install(GameManagerGauntlet& gm) {
    // Two callbacks keep this plain pointer and don't own the manager.
    GameManagerGauntlet* g = &gm;
    ReportContext::gauntletFightActive = [g] { return g->currentGameState == GameStates::fight; };
    ReportContext::chapterDifficulty = [] { return static_cast<int>(EnemySpawnLogicNewGauntlet::currentChapterDifficultyLevel); };
    ReportContext::gauntletAbilities = [] {
        std::vector<std::string> out;
        // Entries have the form name_level: type 1 at level 2 gives "heal_2". Types outside the
        // table are left out.
        for (const AbilitySaveData& a : SaveManagerGauntlet::Get().save.abilitySaveData)
            if (a.abilitieType >= 0 && a.abilitieType < 4)
                out.push_back(std::string(kAbilityNames[a.abilitieType]) + "_" + std::to_string(a.abilityLevel));
        return out;
    };
    ReportContext::gauntletRunAttempts = [] {
        const RunSaveData* r = CurrentRecord();
        // A run index with no record counts as 0 attempts.
        return r ? r->numOfAttempts : 0;
    };
    if (InactiveAd* idle = InactiveAd::instance()) idle->otherSceneIdleAd = [g] { g->ShowIdleInterstitialIS(); };
}

void Clear() {
    ReportContext::gauntletFightActive = nullptr;
    ReportContext::chapterDifficulty = nullptr;
    ReportContext::gauntletAbilities = nullptr;
    ReportContext::gauntletRunAttempts = nullptr;
    if (InactiveAd* idle = InactiveAd::instance()) idle->otherSceneIdleAd = nullptr;
}

}  // namespace GauntletReportFacts
