#pragma once
#include <deque>

#include "foundation/CustomSingleton.h"
#include "meta/MaskSpinner.h"

class ScrapUpgradeUIManager;

enum class ScrapUpgradeState { locked = 0, unlockScreen = 1, transitionToAutoUnlock = 2, beforeAutoUnlock = 3,
                               autoUnlock = 4, autoUnlockSpeedUpProcess = 5 };

// One visit of the scrap upgrade view: while the build button is held, scrap
// flows from the wallet into the next spinner; paid in full it unlocks, the
// spawn level rises and the spinner flies into the buy button. The scrap
// paid is counted in whole scrap and the built share derived from it, so a
// build always ends at exactly its cost.
class SpinnerScrapUpgradeManager : public CustomSingleton<SpinnerScrapUpgradeManager> {
public:
    static constexpr float kDisplayLag = 0.4f;  // the view trails the spending
    ScrapUpgradeState currentState = ScrapUpgradeState::locked;
    int spinnerLevel = 0;
    MaskSpinner currentMaskSpinner;
    int totalScraps = 0;  // the wallet's working copy during the visit
    int scrapPaid = 0;    // of the current spinner's cost, stored as the share
    int shownPaid = 0;
    int upgradeStep = 1, amountSpentStep = 0;
    float amountSpentTemp = 0;
    int scrapSpent = 0;  // in this visit
    bool scrapButtonOnHold = false, fillStarted = false;
    int numOfUnlockActionTriggered = 0;
    int remainingScrapsBeforeUpgrade = 0;
    float timeBetweenTwoSoundPop = 0, timeBetweenTwoVibrationPop = 0;
    ScrapUpgradeUIManager* view = nullptr;
    // Hands back to the board (enemies, daily reward check); set by the scene.
    std::function<void()> returnToBoard;

    // Starts a visit: the spinner of spawn level + 2, the stored share.
    void Begin();
    float currentPercentage() const;
    float showedPercentage() const;
    void ScrapButtonPointerDown();
    void ScrapButtonPointerUp();
    void TapToContinuePressed();
    void HomeButtonClicked();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    struct DisplayStep {
        float due;
        int paid;
    };
    void SetPhaseOneSpinner(int level);
    void EnableLockedUI();
    void StartFlowAction();
    void StopFlowAction();
    void SpendStep(float dt);
    void ShowStep(const DisplayStep& step);
    void UnlockStep(float dt);
    void FlyInStep(float dt);
    void Leave();
    void RefreshTexts();
    std::deque<DisplayStep> pending_;
    float clock_ = 0;
    float unlockClock_ = -1, flyClock_ = -1;
    bool wasPressed_ = false;
    bool released_ = false;
    eng::Vec2 flyFrom_{};
};
