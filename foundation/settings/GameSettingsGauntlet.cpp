/*
 * Builds the gauntlet counterpart of the main-mode list, turning each typed member into a record
 * of key, type name and default.
 */
#include "foundation/settings/GameSettingsGauntlet.h"

SettingInfoList GameSettingsGauntlet::AllKeys() {
    using S = SettingInfo;
    // A new member has to be added here by hand to be listed. The gem total shared by both modes
    // is listed by GameSettings, so it does not appear here.
    return {
        S::Of(GauntletLevelIndex), S::Of(CurrentRunIndex), S::Of(GauntletIteration),
        S::Of(GauntletTotalCoinsFloat), S::Of(GauntletSpawnCostFloat), S::Of(GauntletRevived),
        S::Of(GauntletShouldReset), S::Of(GauntletSpawnSpinnerIndex), S::Of(GauntletSpawnSpinnerBonusIndex),
        S::Of(GauntletCurrentRunGems), S::Of(GauntletCurrentRunAbilityPoints), S::Of(GauntletTotalAbilityPoints),
        S::Of(GauntletPlayerXP), S::Of(GauntletShownXPLevel), S::Of(GauntletFeatureUnlocked), S::Of(GauntletFeatureEntered),
        S::Of(GauntletFeatureEnabled), S::Of(GauntletForcedEnter), S::Of(ModifierTwoRunProgressGauntlet),
        S::Of(ModifierTwoRVGauntlet), S::Of(SurvivorActivePopUpLaterButtonPressed),
        S::Of(LeadTimeDefaultString), S::Of(CoolDownDefaultString), S::Of(DurationDefaultString),
    };
}
