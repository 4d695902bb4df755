/*
 * Builds the main scene from the controller outwards: the managers first, then the main canvas
 * with the HUD, then the popup canvas. GameManager and UIManager sit on the same object and are
 * passed by reference to the interface builders, which store their widgets in the UIManager and
 * connect actions to the GameManager. The order matters, because later builders take the HUD, the
 * popup canvas and both managers as arguments.
 */
#include "scenes/MainSceneBuilder.h"

#include "scenes/BoardCameras.h"
#include "scenes/EnemySideBuilder.h"
#include "scenes/ui/BoardControlsBuilder.h"
#include "scenes/ui/FightHudBuilder.h"
#include "scenes/ui/GauntletEntryBuilder.h"
#include "scenes/ui/SpinnerShopBuilder.h"
#include "scenes/ui/LevelEndPanelsBuilder.h"
#include "scenes/ui/LevelStartPanelsBuilder.h"
#include "scenes/ui/LevelStripBuilder.h"
#include "scenes/ui/MetaUiBuilder.h"
#include "scenes/ui/ReviewPromptBuilder.h"
#include "scenes/ui/SceneDressingBuilder.h"
#include "scenes/ui/SettingsScreenBuilder.h"
#include "scenes/ui/SkillsAndMetaBuilder.h"
#include "scenes/ui/TopBarBuilder.h"
#include "scenes/ui/UiFactory.h"
#include "scenes/ui/UnlockBladePanelBuilder.h"
#include "foundation/CameraManager.h"
#include "main_mode/BackButton.h"
#include "main_mode/FightCamera.h"
#include "foundation/SafeArea.h"
#include "main_mode/GameManager.h"
#include "main_mode/LevelEndScript.h"
#include "arena/ParticalManager.h"
#include "main_mode/ScrapManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "services/AdManager.h"

namespace {
// Canvas layers, bottom to top.
constexpr int kMainCanvasOrder = 0;
constexpr int kPopupCanvasOrder = 10;

// The level-end panels continue the level through the flow and pay the
// flow's level coins and the level's scrap.
void WireLevelEnd(LevelEndScript& panel, GameManager& gm) {
    // The hooks hold the GameManager by reference, so it must live as long as the panel. Both are
    // created in the same scene.
    panel.hooks.nextLevel = [&gm] { gm.NextLevel(); };
    panel.hooks.restart = [&gm] { gm.Restart(); };
    // Reads and writes the live field when called, so the panel sees the coins earned up to that
    // moment and not the amount at build time.
    panel.hooks.getLevelCoins = [&gm] { return gm.currentLvlcoinCount; };
    panel.hooks.setLevelCoins = [&gm](float coins) { gm.currentLvlcoinCount = coins; };
    panel.hooks.showInterstitial = [] { AdManager::ShowInterstitialFromCanvases(); };
    panel.hooks.levelSpinnerScrap = [] {
        // Looked up on each call; without a ScrapManager the level simply counts zero scrap.
        const ScrapManager* scrap = ScrapManager::instance();
        return scrap ? scrap->levelTotalSpinnerScrapCount : 0;
    };
    panel.hooks.levelBonusScrap = [](int levelIndex) { return ScrapManager::GetTotalLevelScrapReward(levelIndex); };
}

void BuildPopups(eng::Scene& scene, eng::Object& popups, UIManager& ui, GameManager& gm) {
    ui.settingPanel = &SettingsScreenBuilder::Build(scene, popups);
    UnlockBladePanelBuilder::Build(scene, popups, ui, gm);
    LevelStartPanelsBuilder::Build(scene, popups, ui);
    const LevelEndPanelsBuilder::Panels panels = LevelEndPanelsBuilder::Build(scene, popups);
    // Both panels get identical wiring, and each panel's object joins the screens that block the
    // board while a result is shown.
    for (LevelEndScript* panel : {panels.win, panels.lose}) {
        WireLevelEnd(*panel, gm);
        ui.boardBlockingScreens.push_back(panel->panel);
    }
    // Only the win panel carries the review prompt, so losing a level does not lead to it.
    ReviewPromptBuilder::Carry(*panels.win->panel);
    ui.winPanel = panels.win;
    ui.losePanel = panels.lose;
}
}  // namespace

void MainSceneBuilder::Build(eng::Scene& scene) {
    eng::Object& controller = scene.CreateObject("GameManager");
    BoardCameras::Add(controller);
    controller.AddComponent<FightCamera>();
    controller.AddComponent<BackButton>();
    auto& gm = controller.AddComponent<GameManager>();
    auto& ui = controller.AddComponent<UIManager>();
    gm.playerSpinnerParent = &scene.CreateObject("playerSpinnerParent");
    scene.CreateObject("SpinnerManager").AddComponent<SpinnerManager>();
    scene.CreateObject("ParticalManager").AddComponent<ParticalManager>();
    scene.CreateObject("ScrapManager").AddComponent<ScrapManager>();
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    EnemySideBuilder::AddSceneObjects(scene);

    eng::Object& canvas = UiFactory::Canvas(scene, "MainCanvas", kMainCanvasOrder);
    ui.mainCanvas = &canvas;
    // HUD content goes under the safe area, while the popup canvas below has no such parent and
    // can cover the full screen.
    eng::Object& safe = UiFactory::Stretch(scene, canvas, "SafeArea");
    safe.AddComponent<SafeArea>();
    eng::Object& hud = UiFactory::Stretch(scene, safe, "HUD");
    ui.HUD = &hud;
    TopBarBuilder::Build(scene, hud, ui);
    LevelStripBuilder::Build(scene, hud, ui);
    BoardControlsBuilder::Build(scene, hud, ui, gm);
    // Built under the safe area and not under the HUD, so it stays outside the object that ui.HUD
    // points to.
    FightHudBuilder::Build(scene, safe, ui);
    GauntletEntryBuilder::Build(scene, hud);

    eng::Object& popups = UiFactory::Canvas(scene, "PopupCanvas", kPopupCanvasOrder);
    SceneDressingBuilder::Build(scene, popups, gm);
    BuildPopups(scene, popups, ui, gm);
    GauntletEntryBuilder::BuildPopUps(scene, popups, gm);
    // This builder and the two after it take parents on both canvases, so they can run only once
    // the HUD and the popup canvas exist.
    SpinnerShopBuilder::Build(scene, hud, popups);
    MetaUiBuilder::Build(scene, hud, popups, ui, gm);
    SkillsAndMetaBuilder::Build(scene, safe, hud, popups, ui, gm);
}
