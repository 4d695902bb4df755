/*
 * Puts the run controller's components on one object, then lets the screen builders attach the
 * interface to it. The controller and its GameManagerGauntlet come first because those builders
 * take them as arguments. The arena itself is not created here; only the component for its
 * gauntlet look is added.
 */
#include "scenes/GauntletSceneBuilder.h"

#include "arena/ParticalManager.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/FightCameraGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/GauntletArenaLook.h"
#include "gauntlet/MergeActionManagerGauntlet.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/core/Scene.h"
#include "scenes/BoardCameras.h"
#include "scenes/ui/GauntletProgressBuilder.h"
#include "scenes/ui/GauntletEventScreensBuilder.h"
#include "scenes/ui/GauntletScreensBuilder.h"

void GauntletSceneBuilder::Build(eng::Scene& scene) {
    scene.CreateObject("GauntletArena").AddComponent<GauntletArenaLook>();
    eng::Object& controller = scene.CreateObject("GameManagerGauntlet");
    BoardCameras::Add(controller);
    auto& gm = controller.AddComponent<GameManagerGauntlet>();
    // An empty object at the scene's top level; the manager only keeps a pointer to it.
    gm.spinnerSpawnParent = &scene.CreateObject("spinnerSpawnParent");
    controller.AddComponent<FightActionManagerGauntlet>();
    controller.AddComponent<FightCameraGauntlet>();
    controller.AddComponent<SpawnManagerGauntlet>();
    controller.AddComponent<MergeActionManagerGauntlet>();
    scene.CreateObject("ParticalManager").AddComponent<ParticalManager>();
    GauntletScreensBuilder::Build(scene, controller, gm);
    GauntletProgressBuilder::Build(scene, controller);
    GauntletEventScreensBuilder::Build(scene, gm);
}
