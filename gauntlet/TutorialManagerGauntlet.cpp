/*
 * Decides when the gauntlet's lessons are due and switches their overlays. A player contact that
 * meets the conditions starts a short countdown, which LateUpdate runs; at its end the cast lesson
 * opens, holds the game clock and has the first card charged. DisableCastAbilityTutorial closes
 * that lesson and releases the clock. The ability-click steps use no timer and only swap masks and
 * hands.
 */
#include "gauntlet/TutorialManagerGauntlet.h"

#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "platform/core/Engine.h"

using GS = GameSettingsGauntlet;

namespace {
void SetActive(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
bool Shown(const eng::Object* o) { return o && o->activeSelf(); }
// The current run's attempts as the run file was last read (the scene reads
// it at its start); asked on every contact, so it does not read the file.
int Attempts() {
    const auto& runs = SaveManagerGauntlet::Get().save.runSaveData;
    const int run = GS::CurrentRunIndex.Get();
    // An index outside the list counts as zero attempts, so a run with no saved entry is treated
    // as fresh. The sign test comes first because a negative index would turn into a huge size_t.
    return run >= 0 && static_cast<size_t>(run) < runs.size() ? runs[static_cast<size_t>(run)].numOfAttempts : 0;
}
int Wave() { return GS::GauntletLevelIndex.Get(); }
}  // namespace

bool TutorialManagerGauntlet::ShouldCastAbilityTutorialTrigger() const {
    // The triggered flag is set as soon as the countdown starts, so later contacts in the same
    // scene fail this test.
    return Attempts() == 0 && Wave() == 2 && !abilityCastTutorialTriggered && GS::GauntletIteration.Get() == 1;
}

void TutorialManagerGauntlet::OnPlayerContact() {
    if (ShouldCastAbilityTutorialTrigger()) StartCastAbilityTimer();
}

float TutorialManagerGauntlet::ChargeRateMultiplier() const {
    // With no attempts, waves 1 and 2 charge at 1.0 and wave 3 at 1.5. On wave 2 the rate rises
    // when the countdown starts, before the lesson is on screen.
    const bool lessonDue = Attempts() == 0 && Wave() <= 2 && !abilityCastTutorialTriggered;
    return lessonDue ? 1.0f : kFastChargeRate;
}

void TutorialManagerGauntlet::CheckForTutorialSteps() {
    // The fight hint belongs to wave 1 of a run without attempts; otherwise both views stay as
    // they are.
    if (Attempts() != 0 || Wave() != 1) return;
    SetActive(powerButton, false);
    SetActive(fightHand, true);
}

void TutorialManagerGauntlet::StartCastAbilityTimer() {
    // A call during the countdown must not set the timer back to zero.
    if (timerStarted) return;
    timer = 0;
    timerStarted = true;
    abilityCastTutorialTriggered = true;
}

// After the frame's other updates, on scaled time, so a paused game waits.
void TutorialManagerGauntlet::LateUpdate() {
    if (!timerStarted) return;
    timer += engine().time.deltaTime;
    if (timer <= kCastDelaySeconds) return;
    timer = 0;
    // Cleared before the lesson opens, so one countdown opens it at most once.
    timerStarted = false;
    EnableCastAbilityTutorial();
}

void TutorialManagerGauntlet::EnableCastAbilityTutorial() {
    const RunState* gm = RunState::instance();
    // Checked again because the fight may have ended during the countdown.
    const bool fighting = gm && gm->currentGameState == GameStates::fight;
    if (!fighting || !abilityBarShown || !abilityBarShown()) return;  // lost for this scene
    SetActive(panel.castAbilityPopUp, true);
    abilityCastTutorialTriggered = true;
    castLessonShown = true;
    // The hold is taken in this object's name, so every release must pass the same pointer.
    engine().time.Hold(this);
    SetActive(panel.castAbilityHand, true);
    if (chargeFirstCardFully) chargeFirstCardFully();
}

void TutorialManagerGauntlet::DisableCastAbilityTutorial() {
    engine().time.Release(this);
    castLessonShown = false;
    SetActive(panel.castAbilityPopUp, false);
    SetActive(panel.castAbilityHand, false);
}

void TutorialManagerGauntlet::DisableAbilityClickTutorial() {
    SetActive(panel.runStartCanvasAbilitiesMask, false);
    SetActive(panel.abilitiesHand, false);
    // The flag chains the next step after this one, and that step clears it, so the chain runs
    // once for each time it is set.
    if (collectionTutorial) EnableAbilityCollectionTutorial();
}

void TutorialManagerGauntlet::EnableAbilityCollectionTutorial() {
    collectionTutorial = false;
    SetActive(panel.firstAbilitiesMask, true);
    SetActive(panel.abilityClickHand, true);
}

void TutorialManagerGauntlet::DisableAbilityCollectionTutorial() {
    SetActive(panel.upgradeAbilityPopUp, false);
    SetActive(panel.firstAbilitiesMask, false);
    SetActive(panel.abilityClickHand, false);
}

bool TutorialManagerGauntlet::AbilityClickHandShown() const { return Shown(panel.abilityClickHand); }

// Leaving the scene with the lesson open would otherwise leave the clock held by an object that is
// gone.
void TutorialManagerGauntlet::OnDestroy() { engine().time.Release(this); }
