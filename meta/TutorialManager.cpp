/*
 * Runs the first-time lessons of the main scene by showing and hiding objects, with progress kept
 * in GameSettings flags. Awake settles those flags from the level index; once the board is
 * restored, InitializeTutorial reads them together with the saved spinner count to choose the
 * spawn lesson, the merge lesson or a closed panel. Later steps come from the events hooked up in
 * Wire. What is visible doubles as state: circleMask blocks the grid, and castAbilityParent marks
 * a running cast lesson, during which engine time is held in this object's name.
 */
#include "meta/TutorialManager.h"

#include <algorithm>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/GameManager.h"
#include "main_mode/SkillCaster.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "meta/TutorialCanvas.h"
#include "platform/core/Engine.h"
#include "services/SpinnerMergeEventManager.h"

namespace {
using Canvas = TutorialCanvas;
}  // namespace

void TutorialManager::Awake() { TutorialCheck(); }

void TutorialManager::OnDestroy() {
    // A lesson cut short by a scene change leaves no pause behind (the engine
    // drops scene holds too; this covers a manager removed on its own).
    if (eng::Engine::HasCurrent()) engine().time.Release(this);
}

// A null caster leaves out just the cast lesson; the board lessons still work. The grid answer is
// assigned, not added, so it replaces an earlier one.
void TutorialManager::Wire(GameManager& gm, SkillCaster* caster) {
    gm.boardRestored.Add([this] { InitializeTutorial(); });
    gm.evenSpawnDuringOnboarding.Add([this] { InitializeMergeTutorial(); });
    // The merge that reaches a new level ends the first-time tutorial.
    gm.onNewSpinnerLevel.Add([this](int) { DisableTutorialPanel(); });
    gm.playerMayTouchGrid = [this] { return PlayerShouldInterractWithTheGrid(); };
    if (caster) {
        caster->charged.Add([this] { CheckForCastAbilityTutorial(); });
        caster->cast.Add([this] { DisableCastAbilityTutorial(); });
    }
}

void TutorialManager::TutorialCheck() {
    // Index 0 leaves both flags as saved. From index 1 on they are set, so InitializeTutorial,
    // which must run later, no longer sees a first-time player.
    if (CheckedSettings::LevelIndex() < 1) return;
    GameSettings::FirstFail.Set(1);
    GameSettings::MissionFirstTime.Set(1);
}

void TutorialManager::InitializeTutorial() {
    const SpinnerManager* sm = SpinnerManager::instance();
    // With no SpinnerManager the count is 0, which leads a first-time player to the spawn lesson.
    const int saved = sm ? sm->GetSavedSpinners() : 0;
    const bool firstTime = GameSettings::MissionFirstTime.Get() == 0;
    // Depends on the level index alone, so the hand is also hidden again at every index other than
    // 1.
    Canvas::Show(MissionTutHand, CheckedSettings::LevelIndex() == 1);
    // For a first-time player, 0 or 1 saved spinners start the spawn lesson and 2 at level index 0
    // start the merge lesson. With 3 or more no branch matches and the panel stays as it is.
    if (firstTime && saved <= 1) InitializeSpawnTutorial();
    else if (firstTime && saved == 2 && CheckedSettings::LevelIndex() == 0) InitializeMergeTutorial();
    else if (!firstTime) DisableTutorialPanel();
}

void TutorialManager::InitializeSpawnTutorial() {
    // Comes before the panel check, so the fight button is hidden even without a canvas.
    if (UIManager* ui = UIManager::instance()) ui->ShowFightButton(false);
    if (!TutorialPanel) return;
    Canvas::Show(TutorialPanel->panel, true);
    Canvas::Show(TutorialPanel->fightHand, false);
    Canvas::Show(TutorialPanel->spawnHand, true);
    // While this mask shows, PlayerShouldInterractWithTheGrid answers false.
    Canvas::Show(TutorialPanel->circleMask, true);
    Canvas::Show(mergeHand, false);
}

void TutorialManager::InitializeMergeTutorial() {
    if (TutorialPanel) {
        Canvas::Show(TutorialPanel->panel, true);
        Canvas::Show(TutorialPanel->fightHand, false);
        // The mask keeps spinners from being picked up: left up, the merge
        // this lesson asks for could never happen.
        Canvas::Show(TutorialPanel->circleMask, false);
        Canvas::Show(TutorialPanel->spawnHand, false);
    }
    // mergeHand belongs to this manager, not to the canvas, so it is shown with or without a
    // TutorialPanel.
    Canvas::Show(mergeHand, true);
}

void TutorialManager::DisableTutorialPanel() {
    Canvas::Show(mergeHand, false);
    if (!TutorialPanel) return;
    for (eng::Object* part : {TutorialPanel->circleMask, TutorialPanel->rectangleMask, TutorialPanel->spawnHand,
                              TutorialPanel->fightHand, TutorialPanel->castAbilityParent,
                              TutorialPanel->castAbilityTextPopUp, TutorialPanel->panel})
        Canvas::Show(part, false);
}

bool TutorialManager::PlayerShouldInterractWithTheGrid() const {
    // With no canvas there is no mask, and the grid stays open.
    return !TutorialPanel || !Canvas::Showing(TutorialPanel->circleMask);
}

void TutorialManager::SpawnTutorialSpinner() {
    GameManager* gm = GameManager::instance();
    if (gm && gm->players.empty()) gm->SpawnChar();
}

void TutorialManager::MissionTutOkay() {
    // Must be tested before the hand is hidden below, or the event would never be sent. A call
    // with the hand already hidden sends nothing.
    if (Canvas::Showing(MissionTutHand))
        if (auto* events = SpinnerMergeEventManager::instance()) events->FTUE_MissionsUI();
    GameSettings::MissionFirstTime.Set(1);
    Canvas::Show(MissionTutHand, false);
}

void TutorialManager::CheckForCastAbilityTutorial() {
    const SkillManager* skills = SkillManager::instance();
    // Exactly one skill is required: with none or with two the lesson does not start.
    if (!skills || skills->skills.size() != 1 || GameSettings::CastAbilityTutorialShowed.Get() == 1) return;
    EnableCastAbilityTutorial();
}

void TutorialManager::EnableCastAbilityTutorial() {
    const GameManager* gm = GameManager::instance();
    SkillCaster* caster = SkillCaster::instance();
    // Leaving here, or below when every card is locked, does not set the flag, so a later charge
    // can try again.
    if (!gm || !gm->fightStartedBool || gm->fightEndedBool || !caster || !caster->PanelShowing()) return;
    const auto card = std::find_if(caster->skillCards.begin(), caster->skillCards.end(),
                                   [](const SkillCard* c) { return c->cardType != SkillCard::CardType::locked; });
    if (card == caster->skillCards.end()) return;
    // Set only once an unlocked card is found, so a failed attempt does not use up the lesson.
    GameSettings::CastAbilityTutorialShowed.Set(1);
    if (TutorialPanel) {
        Canvas::Show(TutorialPanel->panel, true);
        Canvas::Show(TutorialPanel->castAbilityTextPopUp, true);
        Canvas::Show(TutorialPanel->castAbilityParent, true);
    }
    // This lesson's own hold: an advert or another pause keeps its own.
    engine().time.Hold(this);
    (*card)->ChargeFullyRoutine();
}

void TutorialManager::DisableCastAbilityTutorial() {
    // Casts outside the lesson end here. Passing this test also proves TutorialPanel is not null
    // for the lines below.
    if (!CastLessonShowing()) return;
    engine().time.Release(this);
    Canvas::Show(TutorialPanel->castAbilityTextPopUp, false);
    Canvas::Show(TutorialPanel->castAbilityParent, false);
    Canvas::Show(TutorialPanel->panel, false);
}

bool TutorialManager::CastLessonShowing() const { return TutorialPanel && Canvas::Showing(TutorialPanel->castAbilityParent); }
