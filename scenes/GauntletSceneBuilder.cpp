#include "scenes/GauntletSceneBuilder.h"

#include "arena/ParticalManager.h"
#include "content/BoardLayout.h"
#include "foundation/CameraManager.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/GauntletArenaLook.h"
#include "gauntlet/MergeActionManagerGauntlet.h"
#include "gauntlet/SpawnManagerGauntlet.h"
#include "platform/core/Scene.h"
#include "scenes/ui/GauntletScreensBuilder.h"

void GauntletSceneBuilder::Build(eng::Scene& scene) {
    const BoardLayout& layout = BoardLayout::Shipped();
    scene.CreateObject("GauntletArena").AddComponent<GauntletArenaLook>();
    eng::Object& controller = scene.CreateObject("GameManagerGauntlet");
    auto& cameras = controller.AddComponent<CameraManager>();
    cameras.mergeCam = layout.mergeCam;
    cameras.gameCam = layout.gameCam;
    cameras.oldGameCam = layout.oldGameCam;
    auto& gm = controller.AddComponent<GameManagerGauntlet>();
    gm.spinnerSpawnParent = &scene.CreateObject("spinnerSpawnParent");
    controller.AddComponent<FightActionManagerGauntlet>();
    controller.AddComponent<SpawnManagerGauntlet>();
    controller.AddComponent<MergeActionManagerGauntlet>();
    scene.CreateObject("ParticalManager").AddComponent<ParticalManager>();
    GauntletScreensBuilder::Build(scene, controller, gm);
}
