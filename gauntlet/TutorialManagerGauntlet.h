#pragma once
#include <functional>

#include "foundation/CustomSingleton.h"
#include "gauntlet/TutorialPanelGauntlet.h"

// The gauntlet's lessons for a new player: the fight hint on the run-start
// screen, the cast-ability lesson (a counted pause on wave 2 of an
// attempt-free run in the first event iteration) and the ability-click step
// of the upgrade screen. Nothing is stored: whether a lesson is due comes
// from the run file and the stored run values, and the state starts afresh
// with every scene load.
class TutorialManagerGauntlet : public CustomSingleton<TutorialManagerGauntlet> {
public:
    static constexpr float kCastDelaySeconds = 1.0f;
    static constexpr float kFastChargeRate = 1.5f;

    TutorialPanelGauntlet panel;
    // The run-start screen's views of the fight hint.
    eng::Object* fightHand = nullptr;
    eng::Object* powerButton = nullptr;
    bool collectionTutorial = false;
    float timer = 0;
    bool timerStarted = false;
    bool abilityCastTutorialTriggered = false;
    bool castLessonShown = false;

    // What the ability bar offers the cast lesson; unset while the scene
    // has no bar (the lesson is then skipped, as with a hidden bar).
    std::function<bool()> abilityBarShown;
    std::function<void()> chargeFirstCardFully;

    // Whether the lesson may trigger now: no attempt on the run, wave 2,
    // first iteration, not triggered in this scene.
    bool ShouldCastAbilityTutorialTrigger() const;
    // A player spinner touched an enemy.
    void OnPlayerContact();
    // The ability cards' charge rate: normal while the run has no attempt,
    // on waves 1 and 2, until the cast lesson triggers; 1.5 times otherwise.
    float ChargeRateMultiplier() const;

    void CheckForTutorialSteps();
    void StartCastAbilityTimer();
    void EnableCastAbilityTutorial();
    // A ready card was tapped or chosen (also outside the lesson).
    void DisableCastAbilityTutorial();
    void DisableAbilityClickTutorial();
    void EnableAbilityCollectionTutorial();
    void DisableAbilityCollectionTutorial();
    bool AbilityClickHandShown() const;

    void LateUpdate() override;
    void OnDestroy() override;
};
