#include "scenes/ui/GauntletScreensBuilder.h"

#include "foundation/ClickSound.h"
#include "foundation/SafeArea.h"
#include "gauntlet/ExitPopUp.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/LevelEndPanelGauntlet.h"
#include "gauntlet/MergeActionManagerGauntlet.h"
#include "gauntlet/RevivePopUpGauntlet.h"
#include "gauntlet/RunEndCanvas.h"
#include "gauntlet/RunStartCanvasGauntlet.h"
#include "gauntlet/UIManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"
#include "services/EventManagerGauntlet.h"

namespace {

constexpr int kHudOrder = 0;
constexpr int kPopupOrder = 10;
const eng::Color kVideoPurple = eng::Color::Rgb(0x8b5cf6);
const eng::Color kBadgeColors[] = {eng::Color::Rgb(0xcd7f32), eng::Color::Rgb(0xc0c0c0), eng::Color::Rgb(0xffd700)};

eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const char* name, const char* label,
                      const UiFactory::Place& place, eng::Color face, std::function<void()> onClick) {
    eng::UiButton& b = UiFactory::Button(scene, parent, name, label, place, face, 34);
    b.object().AddComponent<ClickSound>().Click = true;
    b.AddListener(std::move(onClick));
    return b;
}

eng::UiText& Number(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, float size) {
    eng::UiText& t = UiFactory::Text(scene, parent, name, "0", place, size);
    eng::UiStyle::Number(t, size);
    return t;
}

void BuildHud(eng::Scene& scene, eng::Object& safe, UIManagerGauntlet& ui, GameManagerGauntlet& gm) {
    eng::Object& hud = UiFactory::Stretch(scene, safe, "GauntletHUD");
    ui.HUD = &hud;
    ui.waveCounterText = &Number(scene, hud, "waveCounterText", {{0.55f, 0.06f}, {340, 64}, {}}, 44);
    ui.coinText = &Number(scene, hud, "gauntletCoinText", {{0.2f, 0.13f}, {200, 50}, {}}, 38);
    ui.coinText->color = eng::UiStyle::kGold;
    ui.gemText = &Number(scene, hud, "gauntletGemText", {{0.8f, 0.13f}, {200, 50}, {}}, 38);
    ui.gemText->color = eng::Color::Rgb(0x67e8f9);
    ExitPopUp* exit = ExitPopUp::instance();
    Button(scene, hud, "exitButton", "X", {{0.08f, 0.05f}, {70, 70}, {}}, eng::UiStyle::kOrange,
           [exit] { if (exit) exit->EnableCanvas(); });
    ui.spawnSpinnerCoinButton = &Button(scene, hud, "Spawn", "BUY", {{0.5f, 0.92f}, {236, 128}, {-128, 0}}, eng::UiStyle::kGreen,
                                        [&gm] { gm.BuySpinnersWithCoins(); });
    ui.priceText = &Number(scene, ui.spawnSpinnerCoinButton->object(), "spawnCostText", {{0.5f, 1}, {200, 40}, {0, -22}}, 30);
    ui.priceText->color = eng::UiStyle::kGold;
    ui.spawnSpinnerRVButton = &Button(scene, hud, "SpawnRV", "FREE ▶", {{0.5f, 0.92f}, {236, 128}, {-128, 0}}, kVideoPurple,
                                      [&gm] { gm.BuySpinnersWithRV(); });
    ui.fightButton = &Button(scene, hud, "fightButton", "FIGHT", {{0.5f, 0.92f}, {236, 128}, {128, 0}}, eng::UiStyle::kOrange,
                             [&gm] { gm.StartFight(); });
}

eng::Object& Root(eng::Object& body) { return *body.parent(); }

void BuildRunStart(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RunStartCanvas", "runStartDimmer", {480, 640});
    auto& c = scene.CreateObject("RunStartCanvasGauntlet").AddComponent<RunStartCanvasGauntlet>();
    c.parent = &Root(body);
    UiFactory::Text(scene, body, "chapterName", "GAUNTLET", {{0.5f, 0.1f}, {420, 90}, {}}, 64);
    c.bestRecord = &UiFactory::Text(scene, body, "bestRecord", "", {{0.5f, 0.3f}, {440, 70}, {}}, 30);
    const char* names[] = {"normalModeButton", "hardModeButton", "extremeModeButton"};
    const char* labels[] = {"NORMAL", "HARD", "EXTREME"};
    eng::UiButton** slots[] = {&c.normalModeButton, &c.hardModeButton, &c.extremeModeButton};
    const eng::Color faces[] = {eng::UiStyle::kGreen, eng::UiStyle::kOrange, eng::Color::Rgb(0xdc2626)};
    for (int i = 0; i < 3; ++i) {
        RunStartCanvasGauntlet* canvas = &c;
        *slots[i] = &Button(scene, body, names[i], labels[i], {{0.5f, 0.58f}, {320, 120}, {}}, faces[i],
                            [canvas, i] { canvas->StartButtonPressed(i); });
    }
    c.homeButton = &Button(scene, body, "homeButton", "HOME", {{0.5f, 0.85f}, {240, 90}, {}}, eng::UiStyle::kOrange,
                           [&gm] {
                               if (auto* events = EventManagerGauntlet::instance()) events->GauntletModeHomeButtonClicked();
                               gm.LoadMainScene();
                           });
    gm.screens.runStart = [&c] { c.EnableCanvas(); };
}

void BuildWinPanel(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "GauntletWinPanel", "gauntletWinDimmer", {480, 560});
    auto& p = scene.CreateObject("LevelEndPanelGauntlet").AddComponent<LevelEndPanelGauntlet>();
    p.panel = &Root(body);
    UiFactory::Text(scene, body, "gauntletWinTitle", "VICTORY!", {{0.5f, 0.12f}, {420, 90}, {}}, 64);
    UiFactory::Text(scene, body, "coinLabel", "COINS", {{0.25f, 0.3f}, {160, 40}, {}}, 28);
    p.coinCounter = &Number(scene, body, "CoinCounter", {{0.25f, 0.4f}, {160, 60}, {}}, 44);
    UiFactory::Text(scene, body, "gemLabel", "GEMS", {{0.5f, 0.3f}, {160, 40}, {}}, 28);
    p.gemCounter = &Number(scene, body, "gemCounter", {{0.5f, 0.4f}, {160, 60}, {}}, 44);
    UiFactory::Text(scene, body, "pointsLabel", "POINTS", {{0.75f, 0.3f}, {160, 40}, {}}, 28);
    p.abilityPointsCounter = &Number(scene, body, "abilityPointsCounter", {{0.75f, 0.4f}, {160, 60}, {}}, 44);
    LevelEndPanelGauntlet* panel = &p;
    p.gauntletCoin2XButton = &Button(scene, body, "gauntletCoin2XButton", "2X COINS ▶", {{0.5f, 0.64f}, {340, 110}, {}},
                                     kVideoPurple, [panel] { panel->CoinDouble(); });
    p.gauntletNoThanksButton = &Button(scene, body, "gauntletNoThanksButton", "NO THANKS", {{0.5f, 0.86f}, {300, 80}, {}},
                                       eng::UiStyle::kOrange, [panel] { panel->NoThanks(); });
    gm.screens.winPanel = [panel] { panel->Show(); };
}

void BuildRevive(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RevivePopUp", "reviveDimmer", {480, 560});
    auto& r = scene.CreateObject("RevivePopUpGauntlet").AddComponent<RevivePopUpGauntlet>();
    r.parent = &Root(body);
    UiFactory::Text(scene, body, "reviveTitle", "REVIVE?", {{0.5f, 0.12f}, {420, 90}, {}}, 64);
    r.timerCountDown = &Number(scene, body, "timerCountDown", {{0.5f, 0.34f}, {200, 110}, {}}, 96);
    RevivePopUpGauntlet* pop = &r;
    r.reviveVideoButton = &Button(scene, body, "reviveVideoButton", "REVIVE ▶", {{0.5f, 0.56f}, {320, 100}, {}},
                                  kVideoPurple, [pop] { pop->WatchRVClicked(); });
    r.reviveGemButton = &Button(scene, body, "reviveGemButton", "100 GEMS", {{0.5f, 0.74f}, {320, 90}, {}},
                                eng::UiStyle::kGreen, [pop] { pop->SpendGemClicked(); });
    r.reviveCloseButton = &Button(scene, body, "reviveCloseButton", "NO", {{0.5f, 0.9f}, {200, 70}, {}},
                                  eng::UiStyle::kOrange, [pop] { pop->CloseButtonClickedCaller(); });
    gm.screens.revive = [pop] { pop->EnableCanvas(); };
}

void BuildExit(eng::Scene& scene, eng::Object& popups) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "ExitPopUp", "exitDimmer", {460, 460});
    auto& e = *ExitPopUp::instance();
    e.parent = &Root(body);
    UiFactory::Text(scene, body, "exitTitle", "LEAVE THE RUN?", {{0.5f, 0.14f}, {420, 70}, {}}, 44);
    UiFactory::Text(scene, body, "exitLoses", "YOU GIVE UP", {{0.5f, 0.3f}, {420, 40}, {}}, 28);
    e.gemCount = &Number(scene, body, "exitGemCount", {{0.3f, 0.44f}, {160, 60}, {}}, 44);
    e.abilityPointsCount = &Number(scene, body, "exitAbilityPointsCount", {{0.7f, 0.44f}, {160, 60}, {}}, 44);
    ExitPopUp* pop = &e;
    e.exitConfirmButton = &Button(scene, body, "exitConfirmButton", "LEAVE", {{0.3f, 0.78f}, {180, 90}, {}},
                                  eng::Color::Rgb(0xdc2626), [pop] { pop->ConfirmButtonPressed(); });
    Button(scene, body, "exitCancelButton", "STAY", {{0.7f, 0.78f}, {180, 90}, {}}, eng::UiStyle::kGreen,
           [pop] { pop->CancelButtonPressed(); });
}

void BuildRunEnd(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RunEndCanvas", "runEndDimmer", {500, 700});
    auto& r = scene.CreateObject("RunEndCanvasObject").AddComponent<RunEndCanvas>();
    r.parent = &Root(body);
    eng::Object& win = UiFactory::Stretch(scene, body, "winSetup");
    eng::Object& stats = UiFactory::Stretch(scene, body, "statsSetup");
    r.winSetup = &win;
    r.statsSetup = &stats;
    UiFactory::Text(scene, win, "runWonTitle", "RUN COMPLETE!", {{0.5f, 0.08f}, {460, 80}, {}}, 56);
    const char* badges[] = {"bronzeBadgeWin", "silverBadgeWin", "goldBadgeWin"};
    eng::Object** slots[] = {&r.bronzeBadgeWin, &r.silverBadgeWin, &r.goldBadgeWin};
    for (int i = 0; i < 3; ++i) {
        auto& badge = UiFactory::Image(scene, win, badges[i], {{0.5f, 0.24f}, {120, 120}, {}}, kBadgeColors[i]);
        badge.shape = eng::UiImage::Shape::Circle;
        *slots[i] = &badge.object();
    }
    r.hardModeUnlocked = &UiFactory::Text(scene, win, "hardModeUnlocked", "HARD MODE UNLOCKED", {{0.5f, 0.36f}, {420, 44}, {}}, 30).object();
    RunEndCanvas* canvas = &r;
    r.twoXButtonWin = &Button(scene, win, "twoXButtonWin", "2X GEMS ▶", {{0.5f, 0.72f}, {320, 100}, {}}, kVideoPurple,
                              [canvas] { canvas->TwoXButtonPressed(); });
    r.noThanksButtonWin = &Button(scene, win, "noThanksButtonWin", "CLAIM", {{0.5f, 0.88f}, {260, 80}, {}},
                                  eng::UiStyle::kGreen, [canvas] { canvas->ClaimButtonPressed(); });
    UiFactory::Text(scene, stats, "runLostTitle", "RUN OVER", {{0.5f, 0.08f}, {460, 80}, {}}, 56);
    r.wavesCleared = &UiFactory::Text(scene, stats, "wavesCleared", "", {{0.5f, 0.26f}, {460, 60}, {}}, 34);
    r.twoXButtonLose = &Button(scene, stats, "twoXButtonLose", "2X GEMS ▶", {{0.5f, 0.72f}, {320, 100}, {}}, kVideoPurple,
                               [canvas] { canvas->TwoXButtonPressed(); });
    r.noThanksButtonLose = &Button(scene, stats, "noThanksButtonLose", "CLAIM", {{0.5f, 0.88f}, {260, 80}, {}},
                                   eng::UiStyle::kGreen, [canvas] { canvas->ClaimButtonPressed(); });
    r.tapToContinueButton = &Button(scene, stats, "tapToContinueButton", "TAP TO CONTINUE", {{0.5f, 0.88f}, {360, 80}, {}},
                                    eng::UiStyle::kGreen, [canvas] { canvas->ClaimButtonPressed(); });
    UiFactory::Text(scene, body, "runEndGemsLabel", "GEMS", {{0.3f, 0.46f}, {160, 40}, {}}, 28);
    r.gemCountText = &Number(scene, body, "gemCountText", {{0.3f, 0.54f}, {180, 64}, {}}, 50);
    UiFactory::Text(scene, body, "runEndPointsLabel", "POINTS", {{0.7f, 0.46f}, {160, 40}, {}}, 28);
    r.abilityPointsText = &Number(scene, body, "abilityPointsText", {{0.7f, 0.54f}, {180, 64}, {}}, 50);
    gm.screens.runEnd = [canvas, &gm] {
        const FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
        canvas->EnableCanvas(fight && fight->win ? RunEndCanvas::RunEndCanvasTypes::win : RunEndCanvas::RunEndCanvasTypes::stats);
        (void)gm;
    };
}

}  // namespace

void GauntletScreensBuilder::Build(eng::Scene& scene, eng::Object& controller, GameManagerGauntlet& gm) {
    auto& ui = controller.AddComponent<UIManagerGauntlet>();
    scene.CreateObject("ExitPopUpObject").AddComponent<ExitPopUp>();
    eng::Object& canvas = UiFactory::Canvas(scene, "GauntletCanvas", kHudOrder);
    eng::Object& safe = UiFactory::Stretch(scene, canvas, "SafeArea");
    safe.AddComponent<SafeArea>();
    BuildHud(scene, safe, ui, gm);
    eng::Object& popups = UiFactory::Canvas(scene, "GauntletPopupCanvas", kPopupOrder);
    BuildRunStart(scene, popups, gm);
    BuildWinPanel(scene, popups, gm);
    BuildRevive(scene, popups, gm);
    BuildExit(scene, popups);
    BuildRunEnd(scene, popups, gm);
    eng::Object* popupRoot = &popups;
    gm.screens.hideAll = [popupRoot] {
        for (eng::Object* child : popupRoot->children()) child->SetActive(false);
    };
    if (auto* merge = MergeActionManagerGauntlet::instance()) {
        merge->boardBlocked = [popupRoot] {
            for (eng::Object* child : popupRoot->children())
                if (child->activeSelf()) return true;
            return false;
        };
    }
}
