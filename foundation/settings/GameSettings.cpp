/*
 * Builds the list of main-mode and shared settings by turning each typed member into a plain
 * record of key, type name and default.
 */
#include "foundation/settings/GameSettings.h"

SettingInfoList GameSettings::AllKeys() {
    using S = SettingInfo;
    // The list is kept by hand, so a setting added to the struct must be added here too. The
    // records hold defaults, not the values currently stored.
    return {
        S::Of(TotalCoinsFloat), S::Of(TotalCoins), S::Of(TempCoinsFloat), S::Of(TempCoins),
        S::Of(SpawnCost), S::Of(SpawnCostFirst), S::Of(TotalScraps), S::Of(GauntletTotalGems),

        S::Of(LevelNoInfinity), S::Of(SpawnBlade), S::Of(Spinner), S::Of(ConsecutiveLose),
        S::Of(CurrentProgressLevel), S::Of(SkillExperimentStartLevel), S::Of(ScrapUpgradePercentage),
        S::Of(ScrapUpgradeShouldLoad), S::Of(ScrapUpgradeShowed),

        S::Of(FirstFail), S::Of(MissionFirstTime), S::Of(CastAbilityTutorialShowed),
        S::Of(CollectionNewSpinner), S::Of(DailyRewardShown), S::Of(SpinnerShopBadge),
        S::Of(ScrapUpgradeBadge), S::Of(FTUEGauntletButtonClick),

        S::Of(FTUEEventTriggeredCount), S::Of(FTUEFirstAd), S::Of(BonusSpinnerEventFlag),
        S::Of(CoinMultiplierEventFlag), S::Of(MissionSkipEventFlag), S::Of(SpawnSpinnerEventFlag),

        S::Of(Sound), S::Of(Vibration), S::Of(BaseAppVersion),
    };
}
