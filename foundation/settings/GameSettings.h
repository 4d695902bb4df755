#pragma once
#include "foundation/settings/SettingInfo.h"
#include "foundation/settings/StoredSetting.h"
#include "foundation/settings/SwitchSetting.h"

// Typed access to the stored settings of the main mode, the currencies shared
// by both modes, the device switches and the first-time flags. Stateless: each
// member is bound to one key; use GameSettings::X.Get() / .Set(v).
// Yes/no flags are ints 0/1 with default 0.
struct GameSettings {
    // Currencies and prices. Coin amounts are in thousands on screen.
    static constexpr FloatSetting TotalCoinsFloat{"TotalCoinsFloat", 75.0f};
    static constexpr IntSetting TotalCoins{"TotalCoins", 75};  // older integer wallet, read by the coin migration only
    static constexpr FloatSetting TempCoinsFloat{"TempCoinsFloat", 0.0f};
    static constexpr IntSetting TempCoins{"TempCoins", 0};  // older integer form, read by the coin migration only
    static constexpr IntSetting SpawnCost{"SpawnCost", 0};
    static constexpr IntSetting SpawnCostFirst{"SpawnCostFirst", 0};
    static constexpr IntSetting TotalScraps{"TotalScraps", 0};
    static constexpr IntSetting GauntletTotalGems{"GauntletTotalGems", 0};  // shared by both modes

    // Progression. LevelNoInfinity is 0-based; players see index + 1.
    static constexpr IntSetting LevelNoInfinity{"LevelNoInfinity", 0};
    static constexpr IntSetting SpawnBlade{"SpawnBlade", 0};
    static constexpr IntSetting Spinner{"Spinner", 0};
    static constexpr IntSetting ConsecutiveLose{"ConsecutiveLose", 0};
    static constexpr IntSetting CurrentProgressLevel{"CurrentProgressLevel", 0};
    static constexpr IntSetting SkillExperimentStartLevel{"SkillExperimentStartLevel", 0};
    static constexpr FloatSetting ScrapUpgradePercentage{"ScrapUpgradePercentage", 0.0f};
    static constexpr IntSetting ScrapUpgradeShouldLoad{"ScrapUpgradeShouldLoad", 0};
    static constexpr IntSetting ScrapUpgradeShowed{"ScrapUpgradeShowed", 0};

    // First-time, tutorial and badge flags.
    static constexpr IntSetting FirstFail{"FirstFail", 0};
    static constexpr IntSetting MissionFirstTime{"MissionFirstTime", 0};
    static constexpr IntSetting CastAbilityTutorialShowed{"CastAbilityTutorialShowed", 0};
    static constexpr IntSetting CollectionNewSpinner{"CollectionNewSpinner", 0};
    static constexpr IntSetting DailyRewardShown{"DailyRewardShown", 0};
    static constexpr IntSetting SpinnerShopBadge{"SpinnerShopBadge", 0};
    static constexpr IntSetting ScrapUpgradeBadge{"ScrapUpgradeBadge", 0};
    static constexpr IntSetting FTUEGauntletButtonClick{"FTUEGauntletButtonClick", 0};

    // Analytics bookkeeping. Two accessors carry names other than their keys.
    static constexpr IntSetting FTUEEventTriggeredCount{"FTUEFirstEventTriggered", 0};
    static constexpr IntSetting FTUEFirstAd{"FTUEFirstIS", 0};
    static constexpr IntSetting BonusSpinnerEventFlag{"BonusSpinnerEventFlag", 0};
    static constexpr IntSetting CoinMultiplierEventFlag{"CoinMultiplierEventFlag", 0};
    static constexpr IntSetting MissionSkipEventFlag{"MissionSkipEventFlag", 0};
    static constexpr IntSetting SpawnSpinnerEventFlag{"SpawnSpinnerEventFlag", 0};

    // Device switches and the version recorded at install.
    static constexpr SwitchSetting Sound{"Sound"};
    static constexpr SwitchSetting Vibration{"Vibration"};
    static constexpr TextSetting BaseAppVersion{"BaseAppVersion", "1.0"};

    // Every key above with its type and default, in declaration order.
    static SettingInfoList AllKeys();
};
