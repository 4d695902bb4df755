/*
 * Assembles the main scene: the manager objects first, then a main canvas with the top bar and
 * board controls, and a popup canvas above it for the settings screen. The camera, game and UI
 * managers share one object. The game and UI managers are passed on to the builders, so they have
 * to exist before the canvases are filled.
 */
#include "content/MainSceneBuilder.h"

#include "content/BoardLayout.h"
#include "content/EnemySideBuilder.h"
#include "content/ui/BoardControlsBuilder.h"
#include "content/ui/SettingsScreenBuilder.h"
#include "content/ui/TopBarBuilder.h"
#include "content/ui/UiFactory.h"
#include "foundation/CameraManager.h"
#include "foundation/SafeArea.h"
#include "main_mode/GameManager.h"
#include "main_mode/ParticalManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "meta/NewChallengeHandler.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace {
// Canvas layers, bottom to top.
constexpr int kMainCanvasOrder = 0;
constexpr int kPopupCanvasOrder = 10;
}  // namespace

void MainSceneBuilder::Build(eng::Scene& scene) {
    const BoardLayout& layout = BoardLayout::Shipped();
    eng::Object& controller = scene.CreateObject("GameManager");
    auto& cameras = controller.AddComponent<CameraManager>();
    cameras.mergeCam = layout.mergeCam;
    cameras.gameCam = layout.gameCam;
    cameras.oldGameCam = layout.oldGameCam;
    auto& gm = controller.AddComponent<GameManager>();
    auto& ui = controller.AddComponent<UIManager>();
    // The manager is given the address of an object made by the scene, so that object must live as
    // long as the manager uses it.
    gm.playerSpinnerParent = &scene.CreateObject("playerSpinnerParent");
    scene.CreateObject("SpinnerManager").AddComponent<SpinnerManager>();
    scene.CreateObject("ParticalManager").AddComponent<ParticalManager>();
    scene.CreateObject("NewChallengeHandler").AddComponent<NewChallengeHandler>();
    EnemySideBuilder::AddSceneObjects(scene);

    eng::Object& canvas = UiFactory::Canvas(scene, "MainCanvas", kMainCanvasOrder);
    eng::Object& safe = UiFactory::Stretch(scene, canvas, "SafeArea");
    safe.AddComponent<SafeArea>();
    // Both builders get `safe` as their parent, not the canvas, which puts their widgets under the
    // object that carries SafeArea.
    TopBarBuilder::Build(scene, safe, ui);
    BoardControlsBuilder::Build(scene, safe, ui, gm);

    eng::Object& popups = UiFactory::Canvas(scene, "PopupCanvas", kPopupCanvasOrder);
    // The settings screen hangs directly from the popup canvas, outside the SafeArea object.
    ui.settingPanel = &SettingsScreenBuilder::Build(scene, popups);
}
