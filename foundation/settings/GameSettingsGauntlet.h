#pragma once
#include "foundation/settings/SettingInfo.h"
#include "foundation/settings/StoredSetting.h"

// Typed access to the gauntlet's run and event values. Stateless, like
// GameSettings. The run resets delete these keys, after which they read as
// their defaults again (wave 1, wallet 225, spawn price 50).
struct GameSettingsGauntlet {
    static constexpr IntSetting GauntletLevelIndex{"GauntletLevelIndex", 1};  // 1-based wave; != 1 means a run in progress
    static constexpr IntSetting CurrentRunIndex{"CurrentRunIndex", 0};
    static constexpr IntSetting GauntletIteration{"GauntletIteration", 0};
    static constexpr FloatSetting GauntletTotalCoinsFloat{"GauntletTotalCoinsFloat", 225.0f};
    static constexpr FloatSetting GauntletSpawnCostFloat{"GauntletSpawnCostFloat", 50.0f};
    static constexpr IntSetting GauntletRevived{"GauntletRevived", 0};
    static constexpr IntSetting GauntletShouldReset{"GauntletShouldReset", 0};
    static constexpr IntSetting GauntletSpawnSpinnerIndex{"GauntletSpawnSpinnerIndex", 0};
    static constexpr IntSetting GauntletSpawnSpinnerBonusIndex{"GauntletSpawnSpinnerBonusIndex", 0};
    static constexpr IntSetting GauntletCurrentRunGems{"GauntletCurrentRunGems", 0};
    static constexpr IntSetting GauntletCurrentRunAbilityPoints{"GauntletCurrentRunAbilityPoints", 0};
    static constexpr IntSetting GauntletTotalAbilityPoints{"GauntletTotalAbilityPoints", 0};
    static constexpr IntSetting GauntletPlayerXP{"GauntletPlayerXP", 0};
    // The highest player level whose level-up has been answered (a restart
    // offers the ones above it again).
    static constexpr IntSetting GauntletShownXPLevel{"GauntletShownXPLevel", 1};
    static constexpr IntSetting GauntletFeatureUnlocked{"GauntletFeatureUnlocked", 0};
    static constexpr IntSetting GauntletFeatureEntered{"GauntletFeatureEntered", 0};
    static constexpr IntSetting GauntletFeatureEnabled{"GauntletFeatureEnabled", 0};
    static constexpr IntSetting GauntletForcedEnter{"GauntletForcedEnter", 0};
    // Enemy-strength modifiers; their writers keep them within 0..0.25.
    static constexpr FloatSetting ModifierTwoRunProgressGauntlet{"ModifierTwoRunProgressGauntlet", 0.0f};
    static constexpr FloatSetting ModifierTwoRVGauntlet{"ModifierTwoRVGauntlet", 0.0f};
    static constexpr IntSetting SurvivorActivePopUpLaterButtonPressed{"SurvivorActivePopUpLaterButtonPressed", 0};
    // Read only: reported beside the remote schedule values; nothing writes them.
    static constexpr TextSetting LeadTimeDefaultString{"LeadTimeDefaultString", "default"};
    static constexpr TextSetting CoolDownDefaultString{"CoolDownDefaultString", "default"};
    static constexpr TextSetting DurationDefaultString{"DurationDefaultString", "default"};

    // Every key above with its type and default, in declaration order.
    static SettingInfoList AllKeys();
};
