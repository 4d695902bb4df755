#pragma once
#include "foundation/CustomSingleton.h"

class TutorialCanvas;
class GameManager;
class SkillCaster;
namespace eng {
class Object;
}

// The main-mode tutorial (scene singleton of the main scene): the first
// purchase, the first merge, the missions hand, and the cast-a-skill lesson
// that pauses the first fight with exactly one owned skill.
class TutorialManager : public CustomSingleton<TutorialManager> {
public:
    TutorialCanvas* TutorialPanel = nullptr;
    eng::Object* MissionTutHand = nullptr;
    eng::Object* mergeHand = nullptr;

    // Connects to the level flow and the skills panel of this scene.
    void Wire(GameManager& gm, SkillCaster* caster);
    void Awake() override;
    void OnDestroy() override;

    // Before the board is restored: from level index 1 on the first-time
    // tutorial is over.
    void TutorialCheck();
    // After it is restored.
    void InitializeTutorial();
    void InitializeSpawnTutorial();
    void InitializeMergeTutorial();
    void DisableTutorialPanel();
    bool PlayerShouldInterractWithTheGrid() const;
    void SpawnTutorialSpinner();
    void MissionTutOkay();
    void CheckForCastAbilityTutorial();
    void EnableCastAbilityTutorial();
    void DisableCastAbilityTutorial();
    bool CastLessonShowing() const;
};
