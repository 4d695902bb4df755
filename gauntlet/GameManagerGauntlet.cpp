/*
 * Drives one wave of the gauntlet from scene load to the next load, and stores enough to pick the
 * wave up after the process is killed. Start settles what the last session left, then the board
 * and enemies are built and the state moves through merge, fight and afterFight. SwitchState saves
 * the wave-start board, the coins and a pending result; ResumePending reads them back on the next
 * load. AdvanceWave moves the stored wave forward, so work that needs the finished wave's number
 * must come before it.
 */
#include "gauntlet/GameManagerGauntlet.h"

#include <algorithm>
#include <cmath>

#include "arena/SpawnPoint.h"
#include "content/GauntletCatalog.h"
#include "content/SpinnerCatalog.h"
#include "foundation/CameraManager.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/AbilityManager.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/BossSpinnerGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/GauntletReportFacts.h"
#include "gauntlet/GauntletStateReport.h"
#include "gauntlet/LevelUpCanvasGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunRewardPayout.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "gauntlet/XPManagerGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "services/VandrelSDK.h"
#include "services/EventManagerGauntlet.h"

using GS = GameSettingsGauntlet;

namespace {
constexpr int kGauntletScene = 2;
constexpr int kMainScene = 1;
constexpr int kProgressLossWave = 5;  // losses after this wave raise the loss modifier
SaveManagerGauntlet& Save() { return SaveManagerGauntlet::Get(); }
FightActionManagerGauntlet* Fight() { return FightActionManagerGauntlet::instance(); }
int TemplateCount() { return SpinnerCatalog::Shipped().PlayerCount(); }
}  // namespace

void GameManagerGauntlet::Awake() {
    GauntletStateReport::Register();
    Save().Load();
    currentGameState = GameStates::beforeMerge;
    Save().CheckVersion();
    GauntletReportFacts::Install(*this);
}

void GameManagerGauntlet::OnDestroy() {
    GauntletReportFacts::Clear();
    GauntletStateReport::Unregister();
}

// Waves count from 1, so the wave table is indexed with Wave() - 1; runs count from 0.
int GameManagerGauntlet::Wave() const { return StoredRange::Read(GS::GauntletLevelIndex, 1, WaveCount()); }
int GameManagerGauntlet::WaveCount() const { return static_cast<int>(CurrentRun().waves.size()); }

const GauntletRun& GameManagerGauntlet::CurrentRun() const {
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    return c.Run(StoredRange::Read(GS::CurrentRunIndex, 0, static_cast<int>(c.runs.size()) - 1));
}

bool GameManagerGauntlet::CurrentWaveIsBoss() const { return CurrentRun().waves[static_cast<size_t>(Wave() - 1)].bossLevel; }

void GameManagerGauntlet::Start() {
    BalanceManagerGauntlet::StartWave();
    // A run end cut short before its claim pays now, once.
    RunRewardPayout::PayLeftover();
    // The pending wave is compared with the stored index, so a record left from another wave
    // doesn't count as a win here.
    const SaveData& save = Save().save;
    // A won wave whose rewards a kill left unpaid is finished, not reset.
    const bool pendingWin = save.pendingResult == PendingResult::wonRewardsPending &&
                            save.pendingWave == GS::GauntletLevelIndex.Get();
    if (pendingWin) {
        if (auto* events = EventManagerGauntlet::instance(); events && Wave() > 1) events->GauntletFTUESecondWaveLoad();
        HandleBeforeMergeOperations();
        return;
    }
    if (GS::GauntletShouldReset.Get() == 1 || GS::GauntletLevelIndex.Get() <= 1) {
        GS::GauntletShouldReset.Set(0);
        // Passing exit as true keeps this clean-up from raising the loss modifier, as a real
        // defeat would.
        ResetGauntletMode(false, true);
        // Applies the reset now, so nothing below reads the discarded run's
        // wave, price or coins.
        Save().Load();
    }
    // Wave 1 waits here: no board or enemies exist until StartBeforeMergeOperations is called.
    if (Wave() == 1) {
        if (screens.runStart) screens.runStart();
        return;
    }
    // Read after the reset above: a discarded run starts afresh at wave 1.
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletFTUESecondWaveLoad();
    HandleBeforeMergeOperations();
}

void GameManagerGauntlet::StartBeforeMergeOperations(int) {
    // HandleBeforeMergeOperations sets the flag too, so a call after Start has already built the
    // wave does nothing and can't spawn a second board.
    if (started_) return;
    started_ = true;
    HandleBeforeMergeOperations();
}

void GameManagerGauntlet::HandleBeforeMergeOperations() {
    started_ = true;
    EnemySpawnLogicNewGauntlet::UpdateChapterDifficultyLevel();
    SetSpawnCost();
    const SaveData& save = Save().save;
    const bool resumes = save.pendingWave == Wave() && save.pendingResult != PendingResult::none;
    GeneratePlayer();
    // ResumePending picks the state and generates enemies itself where they are needed, so the
    // normal path below must not run as well. The run-start choice isn't offered again on this
    // path.
    if (resumes) {
        ResumePending();
        return;
    }
    GenerateEnemy();
    SwitchState(GameStates::merge);
    if (LevelUpCanvasGauntlet* levelUp = LevelUpCanvasGauntlet::instance()) levelUp->OfferRunStartChoice();
}

void GameManagerGauntlet::GeneratePlayer() {
    SaveData save = Save().Load();
    levelStartPlayerSpinners = save.spinners;
    hasLevelStartSnapshot = true;
    // Before any spinner is made, so a new spinner's health asks this run's
    // power-ups, not the ones a previous scene left.
    AbilityManager::Get().LoadOwnedAbilities(save.abilitySaveData);
    PowerUpManager::Get().LoadOwnedPowerUps(save.powerUpSaveData);
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    if (!spawner) return;
    // True for any unfinished result of this wave, a won or lost fight included, not just one that
    // was cut while running.
    const bool inFight = save.pendingResult != PendingResult::none && save.pendingWave == Wave();
    if (Wave() == 1 && !inFight) {
        // The stored blade index starts at 0 and levels start at 1, so a stored 2 gives five
        // starter spinners of level 3.
        const int level = StoredRange::Read(GameSettings::SpawnBlade, 0, TemplateCount() - 1) + 1;
        for (int i = 0; i < kStarterSpinners; ++i) spawner->SpawnPlayerSpinner(level);
    } else {
        // A fight cut short (or a lost wave) starts again from its first
        // board, not from the survivors of the cut.
        const bool fromStart = inFight && save.pendingResult != PendingResult::wonRewardsPending;
        for (const SpinnerSaveData& s : fromStart ? save.waveStartSpinners : save.spinners)
            spawner->SpawnPlayerSpinner(s, false);
    }
}

// A boss wave gets one boss of the type set in the catalog; other waves leave the choice of
// enemies to the spawn logic.
void GameManagerGauntlet::GenerateEnemy() {
    const GauntletWave& wave = CurrentRun().waves[static_cast<size_t>(Wave() - 1)];
    if (wave.bossLevel) {
        if (SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance()) spawner->SpawnBossSpinner(wave.bossType);
    } else {
        EnemySpawnLogicNewGauntlet::GenerateEnemySpinners();
    }
}

// A restart after a kill finishes what the player was doing in this wave.
void GameManagerGauntlet::ResumePending() {
    // A copy, so the record being resumed stays the same whatever the calls below write to the
    // save.
    const SaveData save = Save().save;
    FightActionManagerGauntlet* fight = Fight();
    switch (save.pendingResult) {
    case PendingResult::inFight:
        // The cut fight is replayed from its start: its board and its coins.
        GS::GauntletTotalCoinsFloat.Set(save.waveStartCoins);
        Save().SetPendingResult(PendingResult::none, 0);
        GenerateEnemy();
        SwitchState(GameStates::merge);
        break;
    case PendingResult::wonRewardsPending:
        // The state is set directly. SwitchState(afterFight) would save the board, report the
        // fight's end and lower the modifier a second time for the same win.
        currentGameState = GameStates::afterFight;
        if (fight) {
            fight->fightEnded = fight->win = true;
            // Level-ups the kill cut short come first.
            if (XPManagerGauntlet* xp = XPManagerGauntlet::instance(); xp && xp->ResumeLevelUps()) break;
            fight->EnableWinCanvas();
        }
        break;
    case PendingResult::lostReviveOpen:
        // The fighters are gone with the process; a revive fights the wave's
        // enemies afresh with the wave-start board.
        levelStartPlayerSpinners = save.waveStartSpinners;
        // Loops over a copy because the body erases from spawnedPlayerSpinners, which would
        // invalidate iterators into the list itself.
        for (PlayerSpinnerGauntlet* p : std::vector(spawnedPlayerSpinners)) {
            std::erase(spawnedPlayerSpinners, p);
            engine().Destroy(&p->object());
        }
        if (SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance()) spawner->MakeAllGridPositionsAvaliable();
        // The enemies must stand before the lose panel opens, since Revive doesn't create any: it
        // only sends those already in the list back to fighting.
        GenerateEnemy();
        currentGameState = GameStates::afterFight;
        if (fight) {
            fight->fightEnded = true;
            fight->win = false;
            fight->EnableLoseCanvas();
        }
        break;
    case PendingResult::none: break;
    }
}

void GameManagerGauntlet::StartFight() {
    // A fight starts only from the merge state, so a second press does nothing, and never without
    // an enemy to fight.
    if (currentGameState != GameStates::merge || spawnedEnemySpinners.empty()) return;
    if (auto* events = EventManagerGauntlet::instance()) {
        if (Wave() == 1) events->GauntletFTUEStartsFirstWave();
        if (Wave() == 2) events->GauntletFTUESecondWaveStart();
    }
    SwitchState(GameStates::fight);
    if (CameraManager* cameras = CameraManager::instance()) cameras->EnableGameCamera();
    // Bodies are handed to the physics only after SwitchState has stored the wave-start board.
    // NextLevel makes them kinematic again.
    for (PlayerSpinnerGauntlet* p : spawnedPlayerSpinners)
        if (p->rb) p->rb->SetKinematic(false);
    highestPlayerSpinnerOnTheBoard = GetTheHighestPlayerSpinnerOntheBoard();
}

// Entering the fight records what a replay or revive needs; entering afterFight stores the outcome
// and opens the end flow. The caller must have set the fight manager's win flag before asking for
// afterFight, because the result is read from it here.
void GameManagerGauntlet::SwitchState(GameStates state) {
    if (state == GameStates::fight) {
        if (auto* events = EventManagerGauntlet::instance()) events->GauntletCashWalletStartWave();
        if (SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance()) spawner->MakeAllGridPositionsAvaliable();
        // The pool is worked out first because the boss takes its stats from initialEnemyHpPool in
        // the loop below.
        EnemySpawnLogicNewGauntlet::CalculateInitialPool();
        for (SpinnerBaseGauntlet* e : spawnedEnemySpinners)
            if (auto* boss = dynamic_cast<BossSpinnerGauntlet*>(e)) boss->SetInitialBossStats(EnemySpawnLogicNewGauntlet::initialEnemyHpPool);
        // The snapshot comes from the saved board, not from the live list, so board changes must
        // be saved before the fight starts.
        levelStartPlayerSpinners = Save().Load().spinners;
        hasLevelStartSnapshot = true;
        // The wave-start board and coins are stored before the inFight mark. A kill between the
        // two calls then leaves no mark that points at an older wave's board.
        Save().SaveWaveStart(levelStartPlayerSpinners, BalanceManagerGauntlet::Coins());
        Save().SetPendingResult(PendingResult::inFight, Wave());
        if (auto* events = EventManagerGauntlet::instance()) events->GauntletWaveStart();
    } else if (state == GameStates::afterFight) {
        FightActionManagerGauntlet* fight = Fight();
        const bool won = fight && fight->win;
        // Saves the survivors, as dead spinners are left out of BoardEntries. A won wave resumed
        // after a kill is rebuilt from this list.
        SavePlayerSpinners();
        currentGameState = state;
        ReportFightEnd(won);
        if (won) {
            EnemySpawnLogicNewGauntlet::UpdateModifierTwoRV(-0.05f);
            // The last wave leaves no pending rewards here, as no next wave follows it.
            const bool last = Wave() >= WaveCount();
            Save().SetPendingResult(last ? PendingResult::none : PendingResult::wonRewardsPending, Wave());
        } else {
            Save().SetPendingResult(ReviveAllowed() ? PendingResult::lostReviveOpen : PendingResult::none, Wave());
        }
        // A won wave gathers its experience first; the bar hands back.
        if (won && XPManagerGauntlet::instance()) XPManagerGauntlet::instance()->GatherAllXPs();
        else if (fight) fight->EnableLevelEndCanvas(false);
        return;
    }
    // For merge and fight the state changes last, so the events raised in the fight branch still
    // see the earlier state. The afterFight branch sets it early and returns above.
    currentGameState = state;
}

// One revive until GauntletRevived is cleared, never on wave 1, and only with a non-empty
// wave-start board to spawn again.
bool GameManagerGauntlet::ReviveAllowed() const {
    return GS::GauntletRevived.Get() == 0 && Wave() > 1 && hasLevelStartSnapshot && !levelStartPlayerSpinners.empty();
}

void GameManagerGauntlet::AdvanceWave() {
    // Both a payout and NextLevel may call this. Without the guard, wave 4 would go to 5 on the
    // first call and to 6 on the second.
    if (advanced_) return;
    advanced_ = true;
    // After RunComplete the run data is already reset, so moving the wave on from there would
    // spoil the fresh start.
    if (!runCompleted) {
        Save().SaveRunStatus(StoredRange::Read(GS::CurrentRunIndex, 0, 63), RunSaveStates::waveEnd);
        // The index moves before the pending result is cleared. If a kill falls between them, a
        // record for wave 4 no longer matches index 5, so Start doesn't take the win as pending
        // again.
        GS::GauntletLevelIndex.Set(Wave() + 1);
    }
    Save().SetPendingResult(PendingResult::none, 0);
}

void GameManagerGauntlet::NextLevel() {
    AdvanceWave();
    if (screens.hideAll) screens.hideAll();
    if (CameraManager* cameras = CameraManager::instance()) cameras->EnableMergeCamera(kEndScreenDelay);
    // The survivors go back to the cells before the next wave's load.
    if (SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance()) {
        spawner->MakeAllGridPositionsAvaliable();
        for (PlayerSpinnerGauntlet* p : spawnedPlayerSpinners) {
            if (p->rb) p->rb->SetKinematic(true);
            p->freeMove = false;
            const int cell = spawner->GetPlayerFirstEmptyGridIndex();
            // With no free cell left, the spinner stays where the fight ended; the coming load
            // rebuilds the board anyway.
            if (cell < 0) continue;
            p->object().transform.SetPosition(SpawnManagerGauntlet::CellPosition(*spawner->playerGridPositions[static_cast<size_t>(cell)]));
            // Marks the cell as taken, so the search for the next survivor finds a different one.
            spawner->playerGridPositions[static_cast<size_t>(cell)]->charOnPoint = p;
            spawner->playerGridPositions[static_cast<size_t>(cell)]->hasPlace = false;
        }
    }
    // The load waits as long as the camera's move back to the merge view, so the survivors are
    // seen on their cells first.
    Invoke("LoadNextWave", kEndScreenDelay, [this] { LoadGauntletScene(); });
}

// Puts the wave-start board back against the enemies that remain. It doesn't go through
// SwitchState(fight), which would reload the snapshot from the save, by now the board after the
// defeat, and overwrite the wave-start record with it.
void GameManagerGauntlet::Revive() {
    // Set first, so ReviveAllowed refuses another revive, also after a kill during the revived
    // fight.
    GS::GauntletRevived.Set(1);
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    if (spawner && hasLevelStartSnapshot) {
        spawner->MakeAllGridPositionsAvaliable();
        for (const SpinnerSaveData& s : levelStartPlayerSpinners) spawner->SpawnPlayerSpinner(s, true);
        for (SpinnerBaseGauntlet* e : spawnedEnemySpinners) {
            e->freeMove = false;
            e->SwithStates(SpinnerStates::fight);
        }
        for (PlayerSpinnerGauntlet* p : spawnedPlayerSpinners) p->SwithStates(SpinnerStates::fight);
    }
    currentGameState = GameStates::fight;
    if (FightActionManagerGauntlet* fight = Fight()) fight->fightEnded = false;
    // The spawns above may have claimed cells. They are freed again, as SwitchState does when a
    // fight begins.
    if (spawner) spawner->MakeAllGridPositionsAvaliable();
    // A kill from here on replays the wave as a cut fight instead of reopening the lose panel.
    Save().SetPendingResult(PendingResult::inFight, Wave());
}

void GameManagerGauntlet::ReportFightEnd(bool won) {
    EventManagerGauntlet* events = EventManagerGauntlet::instance();
    if (!events) return;
    if (Wave() == 1) {
        events->GauntletFTUEndOfFirstWaveEnd();
        events->GauntletUEFirstWaveEnd();
    }
    if (Wave() == 2) events->GauntletFTUESecondWaveEnd();
    events->GauntletCashWalletEndWave();
    events->GauntletWaveEnd(won ? "win" : "lose");
}

// Ends the run's data. Win and exit decide what happens to the run-progress modifier: a completed
// run resets it, a late defeat raises it, and leaving by choice doesn't touch it.
void GameManagerGauntlet::ResetGauntletMode(bool win, bool exit) {
    // Reported before ResetData, while the run's wallet is still there to read.
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletCashWalletEndRun();
    if (win) {
        Save().ResetData();
        if (!exit) EnemySpawnLogicNewGauntlet::ResetModifierTwoRunProgress();
    } else {
        // The wave has to be read before the reset below. The test is strict: a defeat on wave 5
        // changes nothing, one on wave 6 adds 0.05.
        if (GS::GauntletLevelIndex.Get() > kProgressLossWave && !exit) EnemySpawnLogicNewGauntlet::UpdateModifierTwoRunProgress(0.05f);
        Save().ResetData();
    }
    EnemySpawnLogicNewGauntlet::ResetModifierTwoRV();
}

void GameManagerGauntlet::RunComplete() {
    Save().SaveRunStatus(StoredRange::Read(GS::CurrentRunIndex, 0, 63), RunSaveStates::runEndSuccess);
    ResetGauntletMode(true, false);
    // Tells AdvanceWave to leave the wave index and run status alone after the reset.
    runCompleted = true;
}

// Resets the run but doesn't leave the scene, unlike RunExit, which loads it again at once and
// spares the modifier.
void GameManagerGauntlet::RunFailed() {
    Save().SaveRunStatus(StoredRange::Read(GS::CurrentRunIndex, 0, 63), RunSaveStates::runEndFail);
    ResetGauntletMode(false, false);
}

void GameManagerGauntlet::RunExit() {
    Save().SaveRunStatus(StoredRange::Read(GS::CurrentRunIndex, 0, 63), RunSaveStates::runEndFail);
    ResetGauntletMode(false, true);
    LoadGauntletScene();
}

void GameManagerGauntlet::LoadGauntletScene() { engine().LoadScene(kGauntletScene); }
void GameManagerGauntlet::LoadMainScene() { engine().LoadScene(kMainScene); }

int GameManagerGauntlet::GetSpawnIndexWithPowerUpBonus() const {
    const int count = TemplateCount();
    // The permanent spawn-level upgrades bought with gems count too: they
    // are what the player paid for.
    return std::clamp(StoredRange::Read(GameSettings::SpawnBlade, 0, count - 1) +
                          StoredRange::Read(GS::GauntletSpawnSpinnerIndex, 0, count - 1) +
                          StoredRange::Read(GS::GauntletSpawnSpinnerBonusIndex, 0, count - 1),
                      0, count - 1);
}

void GameManagerGauntlet::SetSpawnCost() {
    // The price grows by 1.4 for each index step and then linearly with the wave. At index 3 the
    // base is 50 * 2.744 = 137.2, rounded to 137; on wave 2 with a modifier of 0.5 it becomes 137
    // * 1.5 = 205.5, cut to 205. On wave 1 the base is unchanged.
    const float base = std::nearbyint(kBaseSpawnCost * std::pow(kSpawnCostGrowth, static_cast<float>(GetSpawnIndexWithPowerUpBonus())));
    const float modifier = GauntletCatalog::Shipped().spawnCostModifier;
    GS::GauntletSpawnCostFloat.Set(std::trunc(base * (modifier * static_cast<float>(Wave() - 1) + 1)));
}

void GameManagerGauntlet::UpgradeSpawnSpinnerWithPowerUp() {
    GS::GauntletSpawnSpinnerIndex.Set(StoredRange::Read(GS::GauntletSpawnSpinnerIndex, 0, TemplateCount() - 1) + 1);
    // The price depends on the spawn index, so it must be worked out again whenever that index
    // changes.
    SetSpawnCost();
}

void GameManagerGauntlet::BuySpinnersWithCoins() {
    if (currentGameState != GameStates::merge) return;
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    const float price = StoredRange::Read(GS::GauntletSpawnCostFloat, 1, BalanceManagerGauntlet::kMaxCoins);
    // A full board is refused before any coins are spent.
    if (!spawner || BalanceManagerGauntlet::Coins() < price || spawner->GetPlayerFirstEmptyGridIndex() < 0) return;
    if (SoundManager* s = SoundManager::instance()) s->SpinnerSpawnedSound();
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletCashSpentSpawningSpinners(price, GetSpawnIndexWithPowerUpBonus() + 1);
        events->GauntletSpinnerSpawnedWithCash(GetSpawnIndexWithPowerUpBonus(), price);
    }
    BalanceManagerGauntlet::SpendCoins(price);
    spawner->SpawnPlayerSpinner();
}

bool GameManagerGauntlet::BuySpinnersWithRV() {
    SpawnManagerGauntlet* spawner = SpawnManagerGauntlet::instance();
    // A full board is refused before the video, so a watched video always
    // spawns what it promised.
    if (currentGameState != GameStates::merge || !spawner || spawner->GetPlayerFirstEmptyGridIndex() < 0) return false;
    if (auto* events = EventManagerGauntlet::instance()) {
        events->GauntletSpinnerBuyRVButtonClicked(GetSpawnIndexWithPowerUpBonus());
        events->RVRequestedSpawn();
    }
    // The callback captures nothing and looks both managers up again, because the scene may have
    // been left while the video played. The state is checked again for the same reason.
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletSpawnCharacter", [](bool success) {
        GameManagerGauntlet* gm = GameManagerGauntlet::instance();
        SpawnManagerGauntlet* s = SpawnManagerGauntlet::instance();
        if (!success || !gm || !s || gm->currentGameState != GameStates::merge) return;
        auto* events = EventManagerGauntlet::instance();
        if (events) events->RVRSucceedSpawn();
        // Read before the spawn, so the event names the index this purchase was made at.
        const int spawnIndex = gm->GetSpawnIndexWithPowerUpBonus();
        // Reported as bought only when a spinner was placed.
        if (!s->SpawnPlayerSpinner()) return;
        if (events) events->GauntletSpinnerSpawnedWithRV(spawnIndex);
        if (SoundManager* sound = SoundManager::instance()) sound->SpinnerSpawnedSound();
    });
    return true;
}

// Gives 0 when no living spinner is on the board.
int GameManagerGauntlet::GetTheHighestPlayerSpinnerOntheBoard() const {
    int best = 0;
    for (const PlayerSpinnerGauntlet* p : spawnedPlayerSpinners)
        if (!p->dead) best = std::max(best, p->spinnerLevel);
    return best;
}

// An empty board counts as full health, as all_of is true for an empty range.
bool GameManagerGauntlet::IsAllPlayerSpinnersAtFullHp() const {
    return std::all_of(spawnedPlayerSpinners.begin(), spawnedPlayerSpinners.end(),
                       [](const PlayerSpinnerGauntlet* p) { return p->health == p->maxHealth; });
}

std::string GameManagerGauntlet::GetLevelEndStatus() const { return Fight() && Fight()->win ? "win" : "lose"; }

std::vector<SpinnerSaveData> GameManagerGauntlet::BoardEntries() const {
    std::vector<SpinnerSaveData> out;
    for (const PlayerSpinnerGauntlet* p : spawnedPlayerSpinners)
        if (!p->dead) out.push_back({SpinerType::player, p->spinnerLevel, p->health});
    return out;
}

void GameManagerGauntlet::SavePlayerSpinners() { Save().SavePlayerSpinners(BoardEntries()); }

void GameManagerGauntlet::PlayerSpinnerGone(PlayerSpinnerGauntlet& spinner) {
    // Removed before the save, so the stored board no longer holds this spinner.
    std::erase(spawnedPlayerSpinners, &spinner);
    SavePlayerSpinners();
}

void GameManagerGauntlet::ShowInterstitialEndOfFirstRun() {
    VandrelSDK::Monetization::ShowInterstitial("GauntletEndOfFirstRun", false);
}

void GameManagerGauntlet::ShowInterstitialFromCanvases() {
    // No interstitial while the current run's attempt count is still 0.
    if (Save().GetRunNumOfAttempts() == 0) return;
    if (auto* events = EventManagerGauntlet::instance()) events->ISRequestedEndOfWave();
    VandrelSDK::Monetization::ShowInterstitial("GauntletEndCanvasInterstitial", false);
}

void GameManagerGauntlet::ShowIdleInterstitialIS() {
    if (Save().GetRunNumOfAttempts() == 0) return;
    if (auto* events = EventManagerGauntlet::instance()) events->ISRequestedIdleAd();
    VandrelSDK::Monetization::ShowInterstitial("GauntletIdleAd", false);
}

// Nothing is saved here, unlike for a player spinner: the saved board holds player spinners only.
void GameManagerGauntlet::EnemyGone(SpinnerBaseGauntlet& enemy) { std::erase(spawnedEnemySpinners, &enemy); }
