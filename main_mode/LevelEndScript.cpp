/*
 * Runs the panel shown at a fight's end, from opening to leaving the level. EnablePanel works out
 * the coins the fight earned, hides the multiplier and starts a short wait, after which
 * StartCounters pays gems and scrap and starts the counting tweens. When the coin tween ends, or
 * FinishCountUp forces it, CountUpFinished shows the arrow and unlocks the buttons.
 * countersStarted_ and countUpDone_ keep these two steps to one run per opening. The coin amount
 * is rewritten on each step of the count, so it is complete only once the count has finished.
 */
#include "main_mode/LevelEndScript.h"

#include <string>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "arena/AmountCounter.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/CashMultiplier.h"
#include "main_mode/LevelEndRewards.h"
#include "main_mode/RewardPiece.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

namespace {
constexpr float kBossComingFontSize = 50;

// Takes a pointer to member so that a missing reward set and an unset piece both come out as null,
// leaving callers one check.
RewardPiece* Piece(const LevelEndRewards* rewards, RewardPiece* LevelEndRewards::*which) {
    return rewards ? rewards->*which : nullptr;
}
}  // namespace

int LevelEndScript::GemRewardFor(int levelIndex) {
    // Index 7 gives k = 1 and remainder 1, so 3 gems; index 6 gives k = 1 and remainder 0, so 20.
    const int k = levelIndex / kBossCycle;
    // A remainder of 0 means the level just won was a boss level.
    return levelIndex % kBossCycle != 0 ? k + 2 : 10 * k + 10;
}

void LevelEndScript::EnablePanel() {
    if (dimmer) dimmer->SetActive(true);
    if (panel) panel->SetActive(true);
    if (panelBody)
        if (auto* rect = panelBody->GetComponent<eng::RectTransform>()) eng::ScaleIn(*rect);
    SetBossAnnouncement();

    // StartCounters uses temp for the end of the count, so it has to be set before the routine
    // starts.
    temp = CheckedSettings::Coins() - CheckedSettings::CoinsAtFightStart();
    if (cashMultiplier) cashMultiplier->SetScore(temp);
    if (RewardPiece* coins = Piece(endRewards, &LevelEndRewards::coins); coins && coins->counter)
        coins->counter->text = AmountCounter::Coins(CurrentLvlCoinCount());
    if (auto* reporter = SpinnerMergeEventManager::instance())
        reporter->LevelEndCoinEarned(temp, win ? "win" : "loss");
    if (!win) VandrelSDK::Tracking::TrackLevelFail(LevelIndex() + 1);

    // The multiplier and its controls wait for the coin count-up.
    countersStarted_ = countUpDone_ = false;
    if (Arrow) Arrow->SetActive(false);
    if (cashMultiplier) cashMultiplier->SetButtonsInteractable(false);
    // The id is kept so that FinishCountUp can cancel the wait.
    routine_ = StartRoutine(UIAnimationsRoutine());
}

void LevelEndScript::DisablePanel() {
    if (dimmer) dimmer->SetActive(false);
    if (panel) panel->SetActive(false);
}

// This marks the reward pieces and leaves endOfLevelScoreMultiplier alone, which is what the coin
// count multiplies by. Values other than 2 and 3 change nothing.
void LevelEndScript::SetLevelCompletionBonus(int multiplier) {
    RewardPiece* coins = Piece(endRewards, &LevelEndRewards::coins);
    RewardPiece* gems = Piece(endRewards, &LevelEndRewards::gems);
    if (multiplier == 3) {
        if (coins) coins->EnableMultiplier(3);
        if (gems) gems->EnableMultiplier(5);
    } else if (multiplier == 2) {
        if (coins) coins->EnableMultiplier(2);
    }
}

int LevelEndScript::GetGemReward() const { return GemRewardFor(LevelIndex()); }

void LevelEndScript::GemGain(int count) {
    if (!win) return;  // the loss panel only counts them on screen
    if (auto* reporter = SpinnerMergeEventManager::instance()) reporter->LevelDiamondInFlow(count);
    // Each call adds to the gem balance but overwrites gemGains, so LevelGems reports the latest
    // gain, not a sum.
    gemGains = count;
    BalanceManager::GainGems(count);
}

// Unlike GemGain this has no win test, so a loss pays its scrap too.
void LevelEndScript::ScrapsGain() { BalanceManager::GainScraps(GetSpinnerScrapReward()); }

int LevelEndScript::GetSpinnerScrapReward() const { return bonusScrapCount ? TotalScrapReward() : SpinnerScrap(); }

void LevelEndScript::SetBossAnnouncement() {
    // Index 9 gives step 3 and the text counts 3 levels; step 4 counts 2, and step 5 has its own
    // wording. Lower steps hide the notice.
    const int step = LevelIndex() % kBossCycle;
    const bool show = win && step >= 3;
    if (subPannel) subPannel->SetActive(show);
    if (!show || !bossFightTxt) return;
    if (step == 5) {
        bossFightTxt->text = "BOSS FIGHT COMING UP!";
        bossFightTxt->fontSize = kBossComingFontSize;
    } else {
        bossFightTxt->text = "BOSS FIGHT IN  <size=60>" + std::to_string(kBossCycle - step) + "</size>  LVLS!";
    }
}

// The getter and setter hooks are tested separately, so install both or neither; with one alone,
// reads and writes would go to different amounts.
float LevelEndScript::CurrentLvlCoinCount() const {
    return hooks.getLevelCoins ? hooks.getLevelCoins() : ownLevelCoins_;
}

void LevelEndScript::SetCurrentLvlCoinCount(float coins) {
    if (hooks.setLevelCoins) hooks.setLevelCoins(coins);
    else ownLevelCoins_ = coins;
}

void LevelEndScript::FinishCountUp() {
    if (countUpDone_) return;
    // During the opening wait there is no coin tween yet to complete, so the wait is cancelled and
    // the counters start now.
    if (!countersStarted_) {
        if (routine_) StopRoutine(routine_);
        StartCounters();
    }
    engine().tweens.Kill("CoinReward", true);  // lands on `counter` and finishes
    // Covers the case where the kill did not lead to the completion callback, so the buttons still
    // unlock.
    if (!countUpDone_) CountUpFinished();
}

void LevelEndScript::LeaveLevel(bool won) {
    // The player has seen the result and chosen to go on: the advert, when
    // the services find one due, covers the way into the next level, never
    // the result or the multiplier's own video.
    if (hooks.showInterstitial) hooks.showInterstitial();
    const auto& next = won ? hooks.nextLevel : hooks.restart;
    if (next) next();
    else eng::Log::Warning("Level end: nothing to continue to after the " + std::string(won ? "win" : "loss"));
}

eng::Routine LevelEndScript::UIAnimationsRoutine() {
    co_await eng::WaitForSeconds{kCountUpDelay};
    StartCounters();
}

void LevelEndScript::StartCounters() {
    // Gems and scrap are paid below, so a second pass would pay them twice.
    if (countersStarted_) return;
    countersStarted_ = true;
    const int level = LevelIndex();
    if (bonusScrapCount) bonusScrapCount->text = AmountCounter::Whole(hooks.levelBonusScrap ? hooks.levelBonusScrap(level) : 0);
    // With 0 level coins, 120 from hits and a multiplier of 2, the count ends at 240. This is
    // fixed before the tween starts changing the level coins.
    counter = (CurrentLvlCoinCount() + temp) * static_cast<float>(endOfLevelScoreMultiplier);

    for (RewardPiece* piece : {Piece(endRewards, &LevelEndRewards::gems), Piece(endRewards, &LevelEndRewards::scraps)})
        if (piece && piece->counter) piece->counter->text = AmountCounter::Whole(0);

    const int gems = GetGemReward();
    // The whole sum is paid at once; the count that follows is display only. After a loss GemGain
    // pays nothing, yet the number still counts up.
    GemGain(gems);
    CountPiece(Piece(endRewards, &LevelEndRewards::gems), 0, static_cast<float>(gems), 0, "GemReward");

    // Scrap is paid in one sum but shown in two stages. With 10 from spinners and a bonus of 5,
    // the text runs from 0 to 10, then after the longer delay from 10 to 15.
    ScrapsGain();
    RewardPiece* scraps = Piece(endRewards, &LevelEndRewards::scraps);
    const auto spinnerScrap = static_cast<float>(SpinnerScrap());
    CountPiece(scraps, 0, spinnerScrap, kScrapDelay, "ScrapReward");
    if (bonusScrapCount)
        CountPiece(scraps, spinnerScrap, static_cast<float>(TotalScrapReward()), kScrapBonusDelay, "ScrapRewardBonus");

    CountCoins();
}

void LevelEndScript::CountPiece(RewardPiece* piece, float from, float to, float delay, const char* id) {
    if (!piece || !piece->counter) return;
    eng::UiText* text = piece->counter;
    AmountCounter::Count(engine(), from, to, kCounterSeconds, [text](float v) { text->text = AmountCounter::Whole(v); })
        .SetDelay(delay)
        .SetId(id)
        .SetTarget(&object());
}

// The tween runs even without a coin text, because its steps write the level's coin reward and its
// end unlocks the buttons.
void LevelEndScript::CountCoins() {
    eng::UiText* text = nullptr;
    if (RewardPiece* coins = Piece(endRewards, &LevelEndRewards::coins)) text = coins->counter;
    AmountCounter::Count(engine(), CurrentLvlCoinCount(), counter, kCounterSeconds,
                         [this, text](float v) {
                             SetCurrentLvlCoinCount(v);
                             if (text) text->text = AmountCounter::Coins(v);
                         })
        .SetDelay(kCoinDelay)
        .SetId("CoinReward")
        .SetTarget(&object())
        .OnComplete([this] { CountUpFinished(); });
}

void LevelEndScript::CountUpFinished() {
    // Both the tween's completion and FinishCountUp can arrive here; the second arrival does
    // nothing.
    if (countUpDone_) return;
    countUpDone_ = true;
    if (Arrow) Arrow->SetActive(true);
    if (cashMultiplier) cashMultiplier->SetButtonsInteractable(true);
}

int LevelEndScript::LevelIndex() const { return CheckedSettings::LevelIndex(); }

int LevelEndScript::SpinnerScrap() const { return hooks.levelSpinnerScrap ? hooks.levelSpinnerScrap() : 0; }

int LevelEndScript::TotalScrapReward() const {
    // An unset hook counts as 0, so the total falls back to the spinners' scrap.
    return SpinnerScrap() + (hooks.levelBonusScrap ? hooks.levelBonusScrap(LevelIndex()) : 0);
}
