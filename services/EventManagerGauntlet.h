/*
 * Gives the gauntlet one reporting object, with a method for each thing worth a row. Rows start in
 * two ways: game code calls a public method when something happens, or an advert notification
 * reaches one of the private handlers, which picks the public method by placement. The class's own
 * state is just the advert subscription; what a shown row needs beyond its parameters is read from
 * settings and report context at the call, so callers should update those first.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "services/AdResultSubscription.h"
#include "services/VandrelAdError.h"
#include "services/VandrelAdSuccess.h"

// Analytics reporter of the gauntlet mode and its adverts. Survives scene
// loads; listens to the publisher services' advert notifications from its
// creation on.
class EventManagerGauntlet : public CustomSingleton<EventManagerGauntlet> {
public:
    // Starts the advert subscription, so results that arrive before this are not reported here.
    void Awake() override;
    // Ends the subscription; without it a later notification would call into a destroyed object.
    void OnDestroy() override;

    // Interstitials.
    void ISRequestedEndOfWave();
    // The success notification for this placement already calls this, so a direct call for the
    // same advert would add a second row.
    void ISSucceedEndOfWave();
    // `error` goes into dimension 1 as it is. The matching notification calls this too.
    void ISFailedEndOfWave(const std::string& error);
    // No handler reports requests, so the code that asks for the advert has to call this itself.
    void ISRequestedIdleAd();
    void ISSucceedIdleAd();
    void ISFailedIdleAd(const std::string& error);

    // Rewarded videos. currency: "coin" (wave-won panel) or "diamond" (run end).
    void RVRequestedMultiplier(const std::string& currency);
    // Not driven by a notification: the code that grants the reward has to call it, with the same
    // currency text as the request.
    void RVRSucceedMultiplier(const std::string& currency);
    // The notification handler passes "coin" for the GauntletCoin2X placement and "diamond" for
    // GauntletGem2X.
    void RVRFailedMultiplier(const std::string& currency, const std::string& errorMessage);
    void RVRequestedSpawn();
    void RVRSucceedSpawn();
    // Like the other RVRFailed methods, this is reached from the rewarded failure handler, so
    // callers needn't report the same failure again.
    void RVRFailedSpawn(const std::string& errorMessage);
    void RVRequestedRevive();
    void RVRSucceedRevive();
    void RVRFailedRevive(const std::string& errorMessage);
    // The three reroll rows are keyed by experience level, so call this before that level changes.
    void RVRequestedReroll();
    void RVRSucceedReroll();
    void RVRFailedReroll(const std::string& errorMessage);
    // Name and level are joined into one text, so pass the same pair here and on success for the
    // rows to match.
    void RVRequestedFreePowerUp(const std::string& powerUpName, int powerUpLevel);
    void RVRSucceedFreePowerUp(const std::string& powerUpName, int powerUpLevel);
    // Reports the level-up canvas's current free offer.
    void RVRFailedFreePowerUp(const std::string& errorMessage);
    // Takes nothing and adds no wave or chapter, unlike most rewarded rows here.
    void RVRRequestedFreeAbilityPoints();
    void RVRSucceedFreeAbilityPoints();
    void RVRFailedFreeAbilityPoints(const std::string& errorMessage);

    // Runs, waves and the board ("game_action"; EventManagerGauntletRun.cpp).
    void GauntletWaveStart();
    void GauntletWaveEnd(const std::string& winLoseText);
    // `spawnIndex`: the bought spinner's template index (0-based).
    void GauntletSpinnerSpawnedWithCash(int spawnIndex, float cashSpent);
    void GauntletSpinnerBuyRVButtonClicked(int spawnIndex);
    void GauntletSpinnerSpawnedWithRV(int spawnIndex);
    void GauntletSpinnerMerged(int spinnerLevel);
    void GauntletCashMultiplierClick();
    void GauntletCashMultiplierEarn();
    void GauntletCashMultiplierNoThanks();
    void GauntletPopUpReviveShown();
    void GauntletPopUpReviveSuccess(const std::string& buyDiamondText);
    void GauntletPopUpReviveFail(const std::string& closeExpireString);
    void GauntletQuitRunShown();
    void GauntletQuitRunClick(const std::string& comfirmCancelString);
    void GauntletModeHomeButtonClicked();
    void GauntletExitButtonClicked();
    void GauntletExitButtonTriggered();
    void GauntletDiamondMultiplierClick(const std::string& winLoseString);
    void GauntletDiamondMultiplierEarn(const std::string& winLoseString);
    void GauntletDiamondMultiplierNoThanks(const std::string& winLoseString);

    // The run's onboarding steps, once per install (flag "GauntletFTUE" + n),
    // and once per event iteration (flag "GauntletUE" + n), in
    // EventManagerGauntletOnboarding.cpp.
    void GauntletFTUEStartsFirstRun();
    // Has its own flag among the install steps, so a repeat in a later run is not sent again.
    void GauntletFTUEStartsFirstWave();
    void GauntletFTUEndOfFirstWaveEnd();
    void GauntletFTUELevelUp();
    void GauntletFTUEPowerUpsShowed();
    void GauntletFTUEPowerUpClaimed();
    void GauntletFTUEFreePowerUpShowed();
    void GauntletFTUEEndOfWave();
    void GauntletFTUESecondWaveLoad();
    void GauntletFTUESecondWaveStart();
    void GauntletFTUESecondWaveEnd();
    void GauntletFTUEFeatureFirstRunEnd();
    void GauntletFTUEAbilityOpen();
    void GauntletFTUEAbilityScreenExit();
    void GauntletFTUEStartsSecondRun();
    void GauntletFTUEFreezeAbilityApply();
    void GauntletFTUEEndsSecondRun();
    void GauntletFTUEWinNormalMode();
    void GauntletFTUEWinHardMode();
    void GauntletFTUEWinExtremeMode();
    // The per-iteration steps keep flags apart from the install steps, so a player's first run can
    // count for both.
    void GauntletUEFirstRunStart();
    void GauntletUEFirstWaveEnd();
    void GauntletUEFirstRunEnd();
    void GauntletUESecondRunStart();
    void GauntletUESecondRunEnd();
    void GauntletUENormalModeWin();
    void GauntletUEHardModeWin();
    void GauntletUEExtremeModeWin();
    // A new event iteration sends the per-iteration steps again.
    static void RemoveAllUEFlags();

    // The run's start and end and its economy (EventManagerGauntletEconomy.cpp).
    void GauntletRunStart();
    // `wavesCleared`: the waves the run won.
    void GauntletRunEnd(int wavesCleared);
    // Takes no amount: the wallet rows read the stored run coins, so save a change to the coins
    // before calling.
    void GauntletCashWalletStartWave();
    void GauntletCashWalletEndWave();
    // Also reads the stored wave index, so call it before that index is reset for the next run.
    void GauntletCashWalletEndRun();
    // Reports the gem balance held in settings, not an amount earned.
    void GauntletGemWalletRunStart();
    // Fractions of the amount are cut off: 12.9 with multiplier 2 is reported as 12 under "2x".
    void GauntletCashEarnMultiplier(float amount, int multiplier);
    void GauntletGemInflowRunEnd(int amount);
    // Same layout as GauntletGemInflowRunEnd under another category; `amount` is sent as given,
    // with no multiplying here.
    void GauntletGemInflowRunEndMultiplier(int amount);
    void GauntletAbilityPointInflowRunEnd(int amount);
    // Pass the cost as a positive number; the row's name, "diamond_outflow", tells the direction.
    void GauntletGemOutflowRevive(int amount);
    // `kind`: "spinner" or "boss".
    void GauntletCashEarnOnHit(const std::string& kind, int amount, int playerLevel, int enemyLevel);
    // `amount` loses its fraction, and `spinnerLevel` is turned into the spinner text used as the
    // row's element.
    void GauntletCashSpentSpawningSpinners(float amount, int spinnerLevel);

    // Power-ups, experience and abilities ("game_action"; EventManagerGauntletProgress.cpp).
    void GauntletModePowerUpShown(int reRollCount, const std::vector<std::string>& powerUps);
    void GauntletXPLevelUp(int XPLevel);
    void GauntletSelectPowerUp(int XPLevel, const std::string& powerUpName);
    void GauntletReRollClick();
    void GauntletReRollSuccsess();
    void FreePowerUpShowed(const std::string& powerUpName, int powerUpLevel);
    void FreePowerUpRVClick(const std::string& powerUpName, int powerUpLevel);
    void FreePowerUpClaim(const std::string& powerUpName, int powerUpLevel);
    void FreePowerUpNoThanks(const std::string& powerUpName, int powerUpLevel);
    void GauntletAbilityUse(const std::string& abilityName);
    void PowerUpInfoClicked(const std::string& powerUpName);

    // The event schedule, its entry and pop-ups, the remote values and the
    // permanent upgrades (EventManagerGauntletEvent.cpp).
    void FireBaseVariableFetchedSuccessfully(const std::string& key, const std::string& value);
    // All three parameters are texts, so swapped arguments still compile; the order is key, value,
    // default.
    void FireBaseVariableInGameValues(const std::string& key, const std::string& value, const std::string& defaultText);
    void EventUnlocked();
    void EventEntered();
    void GauntletModeEnabledHUDButtonClicked();
    void GauntletModeDisabledHUDButtonClicked();
    void FeatureTeaserShow();
    void FeatureTeaserNotifRequest(const std::string& notifyOrOkay);
    void FeatureIntroShow();
    void FeatureIntroButtonAction(const std::string& laterOrLetsGo);
    void GauntletPopUPResumeShown();
    void GauntletPopUPResumeClick(const std::string& comfirmCancel);
    void GauntletModeEnterGemWallet();
    void GauntletFTUEFeatureAppears();
    void GauntletFTUETeaserAppears();
    void GauntletFTUEIntroAppears();
    void GauntletFTUEFeatureEnter();
    void GauntletFTUEAbilityUpgrade();
    void GauntletFTUESecondUpgrade();
    void GauntletUEFeatureUnlock();
    void GauntletUEFeatureEnter();
    void GauntletUEFirstAbilityUpgrade();
    void GauntletUESecondAbilityUpgrade();
    void GauntletModeAbilitiesButtonClicked(bool badgeEnabled);
    void GauntletPowerUpsButtonClicked();
    // Bound to the gem shop's icon and its close control.
    void SpinnerShopIconClicked();
    void SpinnerShopClosed();
    // The level is a text here but a number in GauntletSpawnSpinnerUpgrade, so the caller does the
    // formatting.
    void GauntletUpgradeAbility(const std::string& abilityName, const std::string& upgradeLevel, int diamondSpend);
    void GauntletSpawnSpinnerUpgrade(int spinnerLevel, int diamondSpend);
    // `amount` comes before `levelReached`; both are int, so the compiler can't catch a swap.
    void GauntletAbilityPointsOutflowUpgradeAbility(const std::string& abilityName, int amount, int levelReached);
    void GauntletGemOutflowUpgradeSpawnSpinner(int amount, int levelReached);
    void GauntletFreeAbilityPointsClicked();
    void GauntletFreeAbilityPointsEarned();
    void FreeAbilityPointsEarned();

private:
    // Ignores placements outside the gauntlet, since the notifications are not limited to this
    // mode.
    void OnInterstitialFailed(const VandrelAdError& error);
    void OnInterstitialSucceed(const VandrelAdSuccess& success);
    // Passes the error's message on to the RVRFailed method of the placement.
    void OnRewardedFailed(const VandrelAdError& error);

    // Its handlers point back at this object, which ties its use to the span between Awake and
    // OnDestroy.
    AdResultSubscription adResults_;
};
