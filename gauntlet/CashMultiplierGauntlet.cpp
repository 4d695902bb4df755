/*
 * Shows the wave's coins times the multiple the arrow points at, and pays that amount once the
 * video has been watched. A claim locks the panel while the video is requested, a failure unlocks
 * it, and success pays coins, gems and points before the next wave is scheduled. The claim text
 * and the final text count under one tween id, so one kill stops either.
 */
#include "gauntlet/CashMultiplierGauntlet.h"

#include <cmath>

#include "arena/AmountCounter.h"
#include "foundation/Extension.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/EnemySpawnLogicNewGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/LevelEndPanelGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

namespace {
std::string CoinText(float v) { return Extension::FormatFloatWithPrefix(std::trunc(v), false, true); }
}

void CashMultiplierGauntlet::OnEnable() {
    // Kept for the click report: it tells whether the view opened over a visible win panel.
    endStatus = panel && panel->panel && panel->panel->activeInHierarchy() ? "win" : "lose";
    if (lcGetRewardCashTxt) lcGetRewardCashTxt->text = CoinText(BalanceManagerGauntlet::totalLevelCoin * static_cast<float>(scoreMultiplier));
    StartAnchorRotation();
}

void CashMultiplierGauntlet::ShowMultiple(int multiple) {
    if (!lcGetRewardCashTxt) return;
    const float coins = BalanceManagerGauntlet::totalLevelCoin;
    eng::UiText* text = lcGetRewardCashTxt;
    AmountCounter::Count(engine(), coins, coins * static_cast<float>(multiple), kZoneCountSeconds,
                         [text](float v) { text->text = CoinText(v); })
        .SetId(kAmountTweenId)
        .SetTarget(&object());
}

void CashMultiplierGauntlet::GetLvlCompleteRewardCash() {
    // A panel that is already done takes no claim, so its wave cannot be paid a second time from
    // here.
    if (!panel || panel->done) return;
    if (auto* reporter = SpinnerMergeEventManager::instance()) {
        reporter->CoinMultiplierRVClicked(scoreMultiplier, endStatus);
        reporter->CoinMultiplierRVRequested();
    }
    // The panel's other ways on close while the video may pay.
    if (RequestVideo()) panel->Lock();
}

void CashMultiplierGauntlet::NoThanksClicked() { SetButtonsInteractable(false); }

void CashMultiplierGauntlet::OnVideoFailed() {
    ArrowMultiplier::OnVideoFailed();
    if (panel) panel->Unlock();
}

void CashMultiplierGauntlet::OnVideoWatched() {
    // The setter clamps to kModifierMax, so 0.25 is what gets stored.
    EnemySpawnLogicNewGauntlet::SetModifierTwoRV(0.3f);
    // Truncated once, so the count and the payment agree: 33.5 coins times 3 is 100.5 and pays
    // 100.
    const float amount = std::trunc(BalanceManagerGauntlet::totalLevelCoin * static_cast<float>(scoreMultiplier));
    // A zone count may still be running under this id and would go on changing the claim text.
    engine().tweens.Kill(kAmountTweenId);
    if (FinalRewardCashTxt) {
        eng::UiText* text = FinalRewardCashTxt;
        AmountCounter::Count(engine(), 0, amount, kFinalSeconds, [text](float v) { text->text = CoinText(v); })
            .SetId(kAmountTweenId)
            .SetTarget(&object());
    }
    BalanceManagerGauntlet::GainCoins(amount);
    // The wave's gems and points with the coins, and the wave advanced in the
    // same frame: a kill during the final count neither loses nor repeats them.
    if (panel) panel->PayWaveRewards();
    GameManagerGauntlet* gm = GameManagerGauntlet::instance();
    if (gm) gm->AdvanceWave();
    // The manager is looked up again when the delay ends, as it may be gone by then.
    Invoke("DelayInNext", kContinueDelay, [] {
        if (GameManagerGauntlet* g = GameManagerGauntlet::instance()) g->NextLevel();
    });
}
