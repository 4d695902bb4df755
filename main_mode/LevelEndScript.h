#pragma once
#include "main_mode/LevelEndHooks.h"
#include "main_mode/LevelEndPayout.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng
class CashMultiplier;
class LevelEndRewards;
class RewardPiece;

// The win or the loss panel at the end of a main-mode fight: counts up the
// level's coins (hits x completion bonus), pays the level's gems and scrap,
// then offers the multiplier arrow. The coin reward is paid into the wallet
// by the level flow when the level is left.
class LevelEndScript : public eng::Component, public LevelEndPayout {
public:
    static constexpr float kCountUpDelay = 0.2f;  // game time before the counters
    static constexpr float kCounterSeconds = 0.6f;
    static constexpr float kScrapDelay = 0.2f;
    static constexpr float kScrapBonusDelay = 1.9f;
    static constexpr float kCoinDelay = 0.4f;
    static constexpr int kBossCycle = 6;  // every sixth level is a boss level

    CashMultiplier* cashMultiplier = nullptr;
    LevelEndRewards* endRewards = nullptr;
    eng::UiText* bonusScrapCount = nullptr;  // win panel: the level's bonus scrap
    eng::Object* Arrow = nullptr;            // the multiplier; shown when the coins are counted
    eng::UiText* bossFightTxt = nullptr;
    eng::Object* subPannel = nullptr;        // the boss notice
    bool win = false;
    int gemGains = 0;
    int endOfLevelScoreMultiplier = 1;  // 3 boss, 2 hard, 1 otherwise
    float counter = 0;                  // where the coin count-up ends
    float temp = 0;                     // coins the hits earned during the fight
    eng::Object* dimmer = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* panelBody = nullptr;  // scales in when the panel opens
    LevelEndHooks hooks;

    // Gems of a win that leaves the stored level index at `levelIndex`.
    static int GemRewardFor(int levelIndex);

    void EnablePanel();
    void DisablePanel();
    void SetLevelCompletionBonus(int multiplier);
    int GetGemReward() const;
    void GemGain(int count) override;
    void ScrapsGain();
    // The scrap this panel pays: with the bonus scrap text the spinners'
    // scrap plus the level's bonus, otherwise the spinners' scrap alone.
    int GetSpinnerScrapReward() const;
    void SetBossAnnouncement();

    // The level's coin reward (the level flow's, or the panel's own).
    float CurrentLvlCoinCount() const override;
    void SetCurrentLvlCoinCount(float coins) override;
    // Jumps the coin count-up to its end, so a payout always gets the full
    // count; the gems and scrap are paid when the counters start.
    void FinishCountUp() override;
    bool CountUpDone() const { return countUpDone_; }
    // Continues the level: the next level after a win, a retry after a loss.
    void LeaveLevel(bool won) override;
    bool Won() const override { return win; }
    int LevelGems() const override { return gemGains; }

private:
    eng::Routine UIAnimationsRoutine();
    void StartCounters();
    void CountPiece(RewardPiece* piece, float from, float to, float delay, const char* id);
    void CountCoins();
    void CountUpFinished();
    int LevelIndex() const;
    int SpinnerScrap() const;
    int TotalScrapReward() const;

    bool countersStarted_ = false;
    bool countUpDone_ = false;
    eng::RoutineId routine_ = 0;
    float ownLevelCoins_ = 0;
};
