#include "gauntlet/LevelEndPanelGauntlet.h"

#include "foundation/GameRandom.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;

void LevelEndPanelGauntlet::Show() {
    done = paid_ = false;
    BalanceManagerGauntlet::totalAbilityPoints = GameRandom::Get().RangeInclusive(kMinAbilityPoints, kMaxAbilityPoints);
    if (coinCounter) coinCounter->text = std::to_string(static_cast<int>(BalanceManagerGauntlet::totalLevelCoin));
    if (gemCounter) gemCounter->text = std::to_string(BalanceManagerGauntlet::GetGemReward());
    if (abilityPointsCounter) abilityPointsCounter->text = std::to_string(BalanceManagerGauntlet::totalAbilityPoints);
    SetButtons(true);
    if (panel) panel->SetActive(true);
}

void LevelEndPanelGauntlet::SetButtons(bool usable) {
    for (eng::UiButton* b : {gauntletNoThanksButton, gauntletCoin2XButton})
        if (b) b->interactable = usable;
}

void LevelEndPanelGauntlet::PayWaveRewards() {
    if (paid_) return;
    paid_ = true;
    GS::GauntletCurrentRunGems.Set(StoredRange::Read(GS::GauntletCurrentRunGems, 0, 1000000000) +
                                   BalanceManagerGauntlet::GetGemReward());
    GS::GauntletCurrentRunAbilityPoints.Set(StoredRange::Read(GS::GauntletCurrentRunAbilityPoints, 0, 1000000000) +
                                            BalanceManagerGauntlet::totalAbilityPoints);
}

void LevelEndPanelGauntlet::NoThanks() {
    if (done) return;
    done = true;
    SetButtons(false);
    PayWaveRewards();
    if (auto* events = EventManagerGauntlet::instance()) events->GauntletCashMultiplierNoThanks();
    if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) {
        gm->ShowInterstitialFromCanvases();
        gm->NextLevel();
    }
}

void LevelEndPanelGauntlet::CoinDouble() {
    if (done) return;
    done = true;
    SetButtons(false);
    if (auto* events = EventManagerGauntlet::instance()) {
        events->RVRequestedMultiplier("coin");
        events->GauntletCashMultiplierClick();
    }
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletCoin2X", [this](bool success) {
        LevelEndPanelGauntlet* self = LevelEndPanelGauntlet::instance();
        if (self != this) return;  // the panel went with its scene
        if (success) {
            if (auto* events = EventManagerGauntlet::instance()) {
                events->RVRSucceedMultiplier("coin");
                events->GauntletCashMultiplierEarn();
            }
            EnemySpawnLogicNewGauntlet::SetModifierTwoRV(0.3f);
            BalanceManagerGauntlet::GainCoins(BalanceManagerGauntlet::totalLevelCoin);
        }
        // The wave's gems and points, then the next wave: before NextLevel
        // raises the wave, so the reward is this wave's.
        PayWaveRewards();
        if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->NextLevel();
    });
}
