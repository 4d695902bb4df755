#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveData.h"

struct GauntletRun;
class PlayerSpinnerGauntlet;
class SpinnerBaseGauntlet;

// The gauntlet scene's run controller. Every wave is a fresh load of the
// scene: the board comes back from the run file, the enemies are generated,
// the player buys and merges, fights, and the scene loads again for the
// next wave. Nothing here outlives the scene; the run's position is stored.
class GameManagerGauntlet : public CustomSingleton<GameManagerGauntlet>, public RunState {
public:
    GameManagerGauntlet() : RunState(&CurrentRunState) {}
    using CustomSingleton<GameManagerGauntlet>::instance;

    static constexpr int kStarterSpinners = 5;
    static constexpr float kBaseSpawnCost = 50;
    static constexpr float kSpawnCostGrowth = 1.4f;

    bool runCompleted = false;
    // The board as the fight started (the revive spawns it again).
    std::vector<SpinnerSaveData> levelStartPlayerSpinners;
    bool hasLevelStartSnapshot = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int Wave() const override;
    int WaveCount() const override;
    const GauntletRun& CurrentRun() const;
    bool CurrentWaveIsBoss() const;

    void StartBeforeMergeOperations(int index);
    void StartFight();
    void SwitchState(GameStates state) override;
    void NextLevel();
    // NextLevel's record of the won wave (the best wave, the next wave, no
    // pending result), once per scene; a payout that shows a count before
    // leaving records it with the payment.
    void AdvanceWave();
    void RunComplete();
    void RunFailed();
    void RunExit();
    void Revive();
    void LoadGauntletScene();
    void LoadMainScene();
    void BuySpinnersWithCoins();
    // Refuses before the video when no cell is free; true when it was shown.
    bool BuySpinnersWithRV();
    int GetSpawnIndexWithPowerUpBonus() const override;
    void SetSpawnCost();
    void UpgradeSpawnSpinnerWithPowerUp() override;
    int GetTheHighestPlayerSpinnerOntheBoard() const;
    bool IsAllPlayerSpinnersAtFullHp() const override;
    std::string GetLevelEndStatus() const;
    // The live board as the run file stores it, in list order.
    std::vector<SpinnerSaveData> BoardEntries() const;
    void SavePlayerSpinners() override;
    // A player spinner died or left the fight.
    void PlayerSpinnerGone(PlayerSpinnerGauntlet& spinner) override;
    void EnemyGone(SpinnerBaseGauntlet& enemy) override;
    bool ReviveAllowed() const override;
    // The run end of the first run of the first run index shows its own
    // interstitial; the wave-won panel's after the run's first attempt.
    void ShowInterstitialEndOfFirstRun();
    void ShowInterstitialFromCanvases();
    // The idle advert's interstitial, after the run's first attempt.
    void ShowIdleInterstitialIS();

private:
    static RunState* CurrentRunState() { return instance(); }
    void HandleBeforeMergeOperations();
    void GeneratePlayer();
    void GenerateEnemy();
    void ResumePending();
    void ResetGauntletMode(bool win, bool exit);
    void ReportFightEnd(bool won);
    bool started_ = false;
    bool advanced_ = false;
};
