/*
 * Creates the skill manager, then runs the builders in an order set by what they pass on: the
 * unlock panel needs the manager, and the tutorial needs the SkillCaster returned by the skills
 * panel, with its cards already in place.
 */
#include "scenes/ui/SkillsAndMetaBuilder.h"

#include "main_mode/SkillManager.h"
#include "platform/core/Scene.h"
#include "scenes/ui/BonusOfferBuilder.h"
#include "scenes/ui/CollectionBuilder.h"
#include "scenes/ui/SkillUnlockPanelBuilder.h"
#include "scenes/ui/SkillsPanelBuilder.h"
#include "scenes/ui/TutorialBuilder.h"

void SkillsAndMetaBuilder::Build(eng::Scene& scene, eng::Object& safeArea, eng::Object& hud, eng::Object& popups,
                                 UIManager& ui, GameManager& gm) {
    auto& skills = scene.CreateObject("SkillManager").AddComponent<SkillManager>();
    SkillCaster& caster = SkillsPanelBuilder::Build(scene, safeArea);
    SkillUnlockPanelBuilder::Build(scene, popups, ui, skills);
    BonusOfferBuilder::Build(scene, hud);
    CollectionBuilder::Build(scene, hud, popups, ui, gm);
    TutorialBuilder::Build(scene, popups, ui, gm, caster);
}
