#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "services/AdResultSubscription.h"
#include "services/VandrelAdError.h"
#include "services/VandrelAdSuccess.h"

// Analytics reporter of the app, the main mode and its adverts: one operation
// per reported moment. Survives scene loads; listens to the publisher
// services' advert notifications from its creation on.
class SpinnerMergeEventManager : public CustomSingleton<SpinnerMergeEventManager> {
public:
    void Awake() override;
    void OnDestroy() override;

    // App start.
    void TextGroupInitialized(int value);

    // Main onboarding, each once per install.
    void FTUE_FirstSpawn();
    void FTUE_SecondSpawn();
    void FTUE_FirstMerge();
    void FTUE_SpinnerUnlock();
    void FTUE_SpinnerUnlockDismiss();
    void FTUE_StartBattle();
    void FTUE_WinBattle();
    // endAction: "coin_multiplier" or "no_thanks".
    void FTUE_Level1Complete(const std::string& endAction);
    void FTUE_MissionsUI();
    void FTUE_ClaimsFirstMission();
    void FTUE_MissionClose();
    void FTUE_SpawnSpinnerLevel2();
    void FTUE_SecondBattleStart();
    void FTUE_SecondBattleWin();
    void FTUE_DailyRewards();
    void FTUE_DailyRewardsClaim();
    // adType: "SpawnSpinnerRV", "CoinMultiplierRV", "MissionSkipRV",
    // "BonusSpinnerRV", "IdleIS" or "CanvasIS".
    void FTUE_FirstAd(const std::string& adType);

    // Settings and menu controls. value: 1 switched on, 0 off.
    void SoundsButtonClicked(int value);
    void VibrationButtonClicked(int value);
    void SettingsButtonClicked();
    // value: 1 when the missions badge / the collection's new badge showed.
    void MissionsButtonClicked(int value);
    void CollectionButtonClicked(int value);

    // Board summary of a main-mode battle, taken at its start and its end:
    // the distinct 1-based levels of the player's spinners ascending, joined
    // by ",", and the count of each in the same order. Both empty for an
    // empty board.
    std::string levelPropertiesString;
    std::string countString;
    void SpinnerEvent(const std::vector<int>& spinnerLevels);
    // Largest whole number of a ","-joined list; 0 for an empty list.
    static int FindMaxInt(const std::string& list);
    // Sum of a ","-joined list; 0 for an empty list.
    static int CalculateSum(const std::string& list);
    // difficulty: the level's tier name ("easy", "hard", ...); the board
    // summary is the last SpinnerEvent's. endStatus: "win" or "lose".
    void BattleStarted(const std::string& difficulty);
    void BattleEnded(const std::string& difficulty, const std::string& endStatus);

    // Wallet sizes: coins at the main-scene start and at a fight's end,
    // gems at the main-scene start and at a fight's start.
    void LevelStartWalletSize(float coins);
    void LevelEndWalletSize(float coins);
    void SessionStartDiamondWalletSize(int gems);
    void LevelStartDiamondWalletSize(int gems);

    // Board play and its coin outflow. spawnCost / coinsSpent: the price
    // paid or the new price, as the caller gives; spinnerLevel: 1-based.
    void SpinnerSpawnedWithCoins(int spawnCost);
    void SpinnerSpawnWithRVClicked();
    void SpinnerSpawnedWithRV();
    void SpinnersMerged(const std::string& spinnerLevel);
    void SpinnerUnlocked();
    void SpawnSpinnerCoinSpent(int coinsSpent);

    // Level-end rewards and the coin multiplier. endStatus: "win" or "lose";
    // winLossText: "win" or "loss"; multiplier: the arrow's 2..5. Closing the
    // multiplier screen ("multiply" or "no_thanks") at level index 1 sends
    // the first-level-complete onboarding step first.
    void CoinMultiplierRVClicked(int multiplier, const std::string& endStatus);
    void CoinMultiplierRVEarned(int multiplier, const std::string& endStatus);
    void NoThanksClicked(const std::string& endStatus);
    void LevelEndCoinEarned(float coinsEarned, const std::string& winLossText);
    void CoinMultiplierCoinEarned(int multiplier, int coinsEarned);
    void LevelDiamondInFlow(int earnedGems);
    // A spinner bought for gems in the gem shop; cost in gems.
    void SpinnerShopBuySpinner(int cost);

    // Scrap of a fight's end and the scrap upgrade view's entry.
    // levelEndStatus: "win" or "loss".
    void ScrapEarnFromSpinners(int scrapAmount, const std::string& levelEndStatus);
    void ScrapEarnFromLevelBase(int scrapAmount);
    void ScrapModeEnterUI();

    // Missions and the scrap build (SpinnerMergeEventManagerMeta.cpp).
    // claimType: "earned" or "skipped".
    void MissionClaimClicked(const std::string& missionDetail);
    void MissionSkipClicked(const std::string& missionDetail);
    void MissionSkipped(const std::string& missionDetail);
    void MissionCoinEarned(const std::string& missionDescription, const std::string& claimType, int coinsEarned);
    void ScrapTapToBuild();
    void ScrapBuildComplete();
    void ScrapUpgradeComplete();
    void ScrapSpent(int scrapAmount);

    // Rewarded-video funnels; cleared at every main-scene start.
    void ResetRVEventFlags();
    void SpawnSpinnerRVRequested();
    void SpawnSpinnerRVSucceed();
    void SpawnSpinnerRVFailed(const std::string& failureReason);
    void CoinMultiplierRVRequested();
    void CoinMultiplierRVSucceed();
    void CoinMultiplierRVFailed(const std::string& failureReason);
    void MissionSkipRVRequested(const std::string& missionDescription);
    void MissionSkipRVSucceed(const std::string& missionDescription);
    void MissionSkipRVFailed(const std::string& missionDescription, const std::string& failureReason);
    // Skills and bonus spinners (SpinnerMergeEventManagerSkills.cpp). The
    // bonus events name the occasion ("merge" or "lose"), the offer's
    // template index, the cool-down, the offset below the best spinner and
    // the recent win rate (0..1).
    struct BonusOffer {
        int level = 0;
        int coolDown = 0;
        int spinnerType = 0;
        std::string spawnType = "merge";
        float winRate = 1;
    };
    void SkillUnlock(const std::string& skillName);
    void SkillClick(const std::string& skillName);
    void BonusSpinnerShow(const BonusOffer& offer);
    void BonusSpinnerClick(const BonusOffer& offer, int secondsShown);
    void BonusSpinnerClaim(const BonusOffer& offer, int secondsShown);
    // The win-rate band of a win rate in percent: "0_5" .. "95_100", "100_100".
    static std::string GetNumberRangeString(int percent);
    void BonusSpinnerRVRequested();
    void BonusSpinnerRVSucceed();
    void BonusSpinnerRVFailed(const std::string& failureReason);

    // Interstitials; coolDownTimer in whole seconds, battleStatus
    // "battle_active" or "".
    void IdleAdRequested(int coolDownTimer, const std::string& battleStatus);
    void IdleAdSucceed(int coolDownTimer, const std::string& battleStatus);
    void IdleAdFailed(const std::string& failureReason, int coolDownTimer, const std::string& battleStatus);
    void EndOfLevelInterstitialRequested();
    void EndOfLevelInterstitialSucceed();
    void EndOfLevelInterstitialFailed(const std::string& failureReason);

    // App-open adverts.
    void AppOpenAdRequested();
    void AppOpenAdSucceed();
    void AppOpenAdFailed(const std::string& failureReason);


private:
    void OnInterstitialFailed(const VandrelAdError& error);
    void OnInterstitialSucceed(const VandrelAdSuccess& success);
    void OnRewardedFailed(const VandrelAdError& error);

    AdResultSubscription adResults_;
    int soundHandle_ = 0, vibrationHandle_ = 0;
};
