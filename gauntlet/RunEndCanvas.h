#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"

class StatsCanvasGauntlet;

// The run-end screen: the run's gems (1 + 2 + ... + the wave reached, times
// 2 or 3 after earlier wins) and ability points counted up, claimed once, or
// doubled for a video; the statistics after a loss and a badge after a win.
// The reward is kept in the run file until it is claimed, so a kill on this
// screen pays it at the next start instead of losing it.
class RunEndCanvas : public CustomSingleton<RunEndCanvas> {
public:
    enum class RunEndCanvasTypes { win = 0, lose = 1, stats = 2 };
    static constexpr float kReloadSeconds = 2;
    static constexpr float kCountSeconds = 1;
    static constexpr float kStatsCountDelay = 0.6f;
    static constexpr int kMaxGemSpread = 20;

    eng::Object* parent = nullptr;
    eng::Object* winSetup = nullptr;
    eng::Object* loseSetup = nullptr;
    eng::Object* statsSetup = nullptr;
    StatsCanvasGauntlet* stats = nullptr;
    eng::Object* bronzeBadgeWin = nullptr;
    eng::Object* silverBadgeWin = nullptr;
    eng::Object* goldBadgeWin = nullptr;
    eng::Object* hardModeUnlocked = nullptr;
    eng::UiText* gemCountTextWin = nullptr;
    eng::UiText* gemCountTextLose = nullptr;
    eng::UiText* gemCountTextStats = nullptr;
    eng::UiText* abilityPointsTextWin = nullptr;
    eng::UiText* abilityPointsTextStats = nullptr;
    eng::Object* gemSpread = nullptr;  // the gem burst's parent; one child a gem
    eng::UiButton* twoXButtonWin = nullptr;
    eng::UiButton* noThanksButtonWin = nullptr;
    eng::UiButton* twoXButtonLose = nullptr;
    eng::UiButton* noThanksButtonLose = nullptr;

    RunEndCanvasTypes currentType = RunEndCanvasTypes::stats;
    int totalGems = 0;
    int abilityPoints = 0;
    bool claimed = false;
    bool open = false;

    // 0 + 1 + ... + wave, times 2 after one earlier win and 3 after more.
    static int RunGemReward(int wave, int winsBefore);
    void EnableCanvas(RunEndCanvasTypes type);
    void ClaimButtonPressed();
    void TwoXButtonPressed();
    // The statistics layout's first-run claim: the reward without doubling.
    void PayFromTapToContinue();
    // The upgrade lesson that follows the first-run claim has ended.
    void AbilityCollectionTutorialDisabled();

private:
    void GemCountAnimation(bool statsLayout);
    void ReportRunEndSteps(int attempts, int winsBefore);
    void ShowBadge(int wins);
    void SetButtons(bool usable);
    void HideButtons();
    void GainRewards();
    void GemSpreadAnimation();
    void NextLevel(float waitSeconds);
    std::string Status() const;  // "win" or "lose", as the reports name it
    bool videoShowing_ = false;
};
