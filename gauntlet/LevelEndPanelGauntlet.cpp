/*
 * Settles a won wave. Show fixes the ability points, restored from the save after a restart or
 * drawn anew, and starts the counters; NoThanks or CoinDouble then pays and moves to the next
 * wave, while Lock and Unlock hold the panel for the arrow's multiplier. Two flags guard this:
 * done admits one way on at a time, and paid_ lets gems and points be added once per Show, which
 * clears both.
 */
#include "gauntlet/LevelEndPanelGauntlet.h"

#include <algorithm>

#include "foundation/GameRandom.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/CashMultiplierGauntlet.h"
#include "gauntlet/CoinCounterGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;

void LevelEndPanelGauntlet::Show() {
    done = paid_ = false;
    SaveManagerGauntlet& save = SaveManagerGauntlet::Get();
    const GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    // The saved amounts count only for the wave being shown. A draw gives at least 5 points, so a
    // saved 0 means there is nothing to restore and a new draw is made.
    const bool resumed = save.save.pendingResult == PendingResult::wonRewardsPending && gm &&
                         save.save.pendingWave == gm->Wave() && save.save.pendingWaveAbilityPoints > 0;
    if (resumed) {
        // A restart on this panel: the amounts it showed before the kill.
        BalanceManagerGauntlet::totalLevelCoin = save.save.pendingWaveCoins;
        // A saved value outside the draw's range is pulled back into it: 14 becomes 10, 3 becomes
        // 5.
        BalanceManagerGauntlet::totalAbilityPoints =
            std::clamp(save.save.pendingWaveAbilityPoints, kMinAbilityPoints, kMaxAbilityPoints);
    } else {
        BalanceManagerGauntlet::totalAbilityPoints = GameRandom::Get().RangeInclusive(kMinAbilityPoints, kMaxAbilityPoints);
        // Saved before anything is shown, so a restart brings back this draw instead of rolling
        // another.
        save.SavePendingWaveRewards(BalanceManagerGauntlet::totalLevelCoin, BalanceManagerGauntlet::totalAbilityPoints);
    }
    SetButtons(true);
    if (panel) panel->SetActive(true);
    if (counters)
        counters->Count(BalanceManagerGauntlet::totalLevelCoin, BalanceManagerGauntlet::totalAbilityPoints,
                        BalanceManagerGauntlet::GetGemReward());
    // The arrow's view starts its swing as it shows, after the panel is up.
    if (multiplierView) multiplierView->SetActive(BalanceManagerGauntlet::totalLevelCoin > 0);
}

void LevelEndPanelGauntlet::SetButtons(bool usable) {
    for (eng::UiButton* b : {gauntletNoThanksButton, gauntletCoin2XButton})
        if (b) b->interactable = usable;
    if (cashMultiplier) cashMultiplier->SetButtonsInteractable(usable);
}

// The no-thanks button stays interactable, but its handler returns at once while done is set.
void LevelEndPanelGauntlet::Lock() {
    done = true;
    if (gauntletCoin2XButton) gauntletCoin2XButton->interactable = false;
}

void LevelEndPanelGauntlet::Unlock() {
    done = false;
    SetButtons(true);
}

void LevelEndPanelGauntlet::PayWaveRewards() {
    // Set before the totals are touched, so a second call in the same Show adds nothing. With 40
    // gems in the run and a reward of 3, the first call stores 43 and a repeat leaves 43.
    if (paid_) return;
    paid_ = true;
    if (counters) counters->Finish();
    GS::GauntletCurrentRunGems.Set(StoredRange::Read(GS::GauntletCurrentRunGems, 0, 1000000000) +
                                   BalanceManagerGauntlet::GetGemReward());
    GS::GauntletCurrentRunAbilityPoints.Set(StoredRange::Read(GS::GauntletCurrentRunAbilityPoints, 0, 1000000000) +
                                            BalanceManagerGauntlet::totalAbilityPoints);
}

void LevelEndPanelGauntlet::NoThanks() {
    if (done) return;
    done = true;
    SetButtons(false);
    if (cashMultiplier) cashMultiplier->NoThanksClicked();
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
    // A failed video costs only the extra coins: gems and points are still paid and the next wave
    // still starts.
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletCoin2X", [this](bool success) {
        LevelEndPanelGauntlet* self = LevelEndPanelGauntlet::instance();
        // Only the pointers are compared, so the captured panel is not read if it no longer
        // exists.
        if (self != this) return;  // the panel went with its scene
        if (success) {
            const float waveCoins = BalanceManagerGauntlet::totalLevelCoin;
            if (auto* events = EventManagerGauntlet::instance()) {
                events->RVRSucceedMultiplier("coin");
                events->GauntletCashEarnMultiplier(waveCoins, 2);
                events->GauntletCashMultiplierEarn();
            }
            EnemySpawnLogicNewGauntlet::SetModifierTwoRV(0.3f);
            // Gaining the wave's amount once more is what doubles it: a wave worth 120 coins
            // brings another 120.
            BalanceManagerGauntlet::GainCoins(waveCoins);
        }
        // The wave's gems and points, then the next wave: before NextLevel
        // raises the wave, so the reward is this wave's.
        PayWaveRewards();
        if (GameManagerGauntlet* gm = GameManagerGauntlet::instance()) gm->NextLevel();
    });
}
