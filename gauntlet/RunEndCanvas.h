#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


// The run-end screen: the run's gems (1 + 2 + ... + the wave reached, times
// 2 or 3 after earlier wins) and ability points, claimed once, or doubled
// for a video; the statistics after a loss and a badge after a win.
class RunEndCanvas : public CustomSingleton<RunEndCanvas> {
public:
    enum class RunEndCanvasTypes { win = 0, lose = 1, stats = 2 };
    static constexpr float kReloadSeconds = 2;

    eng::Object* parent = nullptr;
    eng::Object* winSetup = nullptr;
    eng::Object* statsSetup = nullptr;
    eng::Object* bronzeBadgeWin = nullptr;
    eng::Object* silverBadgeWin = nullptr;
    eng::Object* goldBadgeWin = nullptr;
    eng::Object* hardModeUnlocked = nullptr;
    eng::UiText* gemCountText = nullptr;
    eng::UiText* abilityPointsText = nullptr;
    eng::UiText* wavesCleared = nullptr;
    eng::UiButton* twoXButtonWin = nullptr;
    eng::UiButton* noThanksButtonWin = nullptr;
    eng::UiButton* twoXButtonLose = nullptr;
    eng::UiButton* noThanksButtonLose = nullptr;
    eng::UiButton* tapToContinueButton = nullptr;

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

private:
    void SetButtons(bool usable);
    void Pay();
    std::string Status() const;  // "win" or "lose", as the reports name it
    bool videoShowing_ = false;
};
