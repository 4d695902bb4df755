/*
 * Builds the run's heads-up display and its pop-ups on two canvases and connects them to the game
 * manager. A pop-up is a modal panel under the pop-up canvas, driven by a component on a separate
 * scene object whose fields are filled here. Control comes in through the functions stored in
 * gm.screens, which open a pop-up or hide them all, and goes out through button listeners that
 * call the components or the manager. The panel roots must stay direct children of the pop-up
 * canvas, because hiding them and blocking the board both work by walking those children.
 */
#include "scenes/ui/GauntletScreensBuilder.h"

#include "foundation/ClickSound.h"
#include "foundation/SafeArea.h"
#include "foundation/Timer.h"
#include "gauntlet/CashMultiplierGauntlet.h"
#include "gauntlet/CoinCounterGauntlet.h"
#include "gauntlet/ExitPopUp.h"
#include "gauntlet/FightActionManagerGauntlet.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/LevelEndPanelGauntlet.h"
#include "gauntlet/MergeActionManagerGauntlet.h"
#include "gauntlet/RevivePopUpGauntlet.h"
#include "gauntlet/RunEndCanvas.h"
#include "gauntlet/RunStartCanvasGauntlet.h"
#include "gauntlet/StatsCanvasGauntlet.h"
#include "gauntlet/UIManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/MultiplierDial.h"
#include "scenes/ui/UiFactory.h"
#include "services/EventManagerGauntlet.h"

namespace {

constexpr int kHudOrder = 0;
// Higher than the display's 0 and the progression canvas's 5, so the pop-ups cover both.
constexpr int kPopupOrder = 10;
const eng::Color kVideoPurple = eng::Color::Rgb(0x8b5cf6);
// Indexed by mode, 0 to 2, in step with the badge and rank arrays in BuildRunEndWin.
const eng::Color kBadgeColors[] = {eng::Color::Rgb(0xcd7f32), eng::Color::Rgb(0xc0c0c0), eng::Color::Rgb(0xffd700)};

// Adds a click sound and a listener to a factory button, with the label size fixed at 34.
eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const char* name, const char* label,
                      const UiFactory::Place& place, eng::Color face, std::function<void()> onClick) {
    eng::UiButton& b = UiFactory::Button(scene, parent, name, label, place, face, 34);
    b.object().AddComponent<ClickSound>().Click = true;
    b.AddListener(std::move(onClick));
    return b;
}

// A text that starts at "0" and has the number style, for values that are filled in later.
eng::UiText& Number(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, float size) {
    eng::UiText& t = UiFactory::Text(scene, parent, name, "0", place, size);
    eng::UiStyle::Number(t, size);
    return t;
}

// Fills the UI manager's display fields. The exit pop-up's component has to exist by now, because
// its address is taken here and not when the exit button is pressed.
void BuildHud(eng::Scene& scene, eng::Object& safe, UIManagerGauntlet& ui, GameManagerGauntlet& gm) {
    eng::Object& hud = UiFactory::Stretch(scene, safe, "GauntletHUD");
    ui.HUD = &hud;
    // Centred between the exit and settings buttons at the top corners.
    ui.waveCounterText = &Number(scene, hud, "waveCounterText", {{0.5f, 0.06f}, {300, 64}, {}}, 44);
    ui.coinText = &Number(scene, hud, "gauntletCoinText", {{0.2f, 0.13f}, {200, 50}, {}}, 38);
    ui.coinText->color = eng::UiStyle::kGold;
    ui.gemText = &Number(scene, hud, "gauntletGemText", {{0.8f, 0.13f}, {200, 50}, {}}, 38);
    ui.gemText->color = eng::Color::Rgb(0x67e8f9);
    // If no instance exists at this point, the exit button is still built but its press does
    // nothing.
    ExitPopUp* exit = ExitPopUp::instance();
    Button(scene, hud, "exitButton", "X", {{0.08f, 0.05f}, {70, 70}, {}}, eng::UiStyle::kOrange,
           [exit] { if (exit) exit->EnableCanvas(); });
    // The label is reached as the button's first child, so the code relies on the factory creating
    // it before anything else under the button. The price is added afterwards as a second text.
    ui.spawnSpinnerCoinButton = &Button(scene, hud, "Spawn", "BUY", {{0.5f, 0.92f}, {236, 128}, {-128, 0}}, eng::UiStyle::kGreen,
                                        [&gm] { gm.BuySpinnersWithCoins(); });
    // The label sits in the upper half, the price under it.
    if (auto* label = ui.spawnSpinnerCoinButton->object().children().front()->GetComponent<eng::RectTransform>())
        label->SetAnchored({0.5f, 0}, {220, 56}, {0, 12});
    ui.priceText = &Number(scene, ui.spawnSpinnerCoinButton->object(), "spawnCostText", {{0.5f, 1}, {200, 40}, {0, -22}}, 30);
    ui.priceText->color = eng::UiStyle::kGold;
    // Has exactly the coin button's place and size, so the two cover each other whenever both are
    // active.
    ui.spawnSpinnerRVButton = &Button(scene, hud, "SpawnRV", "FREE ▶", {{0.5f, 0.92f}, {236, 128}, {-128, 0}}, kVideoPurple,
                                      [&gm] { gm.BuySpinnersWithRV(); });
    // Mirrors the spawn button: at offsets of -128 and 128 with a width of 236, the pair leaves a
    // gap of 20 in the middle.
    ui.fightButton = &Button(scene, hud, "fightButton", "FIGHT", {{0.5f, 0.92f}, {236, 128}, {128, 0}}, eng::UiStyle::kOrange,
                             [&gm] { gm.StartFight(); });
}

// ModalPanel returns the inner body; its parent is the pop-up's root. Components are given the
// root, so that the dimmer goes with the panel when they show or hide it. The body must have a
// parent, as the pointer is dereferenced directly.
eng::Object& Root(eng::Object& body) { return *body.parent(); }

// Builds the screen that starts a run and hooks its opening to gm.screens.runStart.
void BuildRunStart(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RunStartCanvas", "runStartDimmer", {480, 640});
    auto& c = scene.CreateObject("RunStartCanvasGauntlet").AddComponent<RunStartCanvasGauntlet>();
    c.parent = &Root(body);
    UiFactory::Text(scene, body, "chapterName", "GAUNTLET", {{0.5f, 0.1f}, {420, 90}, {}}, 64);
    c.bestRecord = &UiFactory::Text(scene, body, "bestRecord", "", {{0.5f, 0.3f}, {440, 70}, {}}, 30);
    auto& timerText = UiFactory::Text(scene, body, "timer", "", {{0.5f, 0.2f}, {300, 44}, {}}, 28);
    // The timer component sits on its own text object, so deactivating that object below also
    // deactivates the timer.
    auto& timer = timerText.object().AddComponent<Timer>();
    timer.standardText = &timerText;
    timer.startAtRuntime = false;
    timerText.object().SetActive(false);
    c.timer = &timer;
    const char* names[] = {"normalModeButton", "hardModeButton", "extremeModeButton"};
    const char* labels[] = {"NORMAL", "HARD", "EXTREME"};
    // Pointers to the three named fields, so that one loop can fill them by index.
    eng::UiButton** slots[] = {&c.normalModeButton, &c.hardModeButton, &c.extremeModeButton};
    const eng::Color faces[] = {eng::UiStyle::kGreen, eng::UiStyle::kOrange, eng::Color::Rgb(0xdc2626)};
    // The three buttons share one place and overlap, so the canvas has to choose which is visible.
    // The index reaches StartButtonPressed as the mode: 0 normal, 1 hard, 2 extreme.
    for (int i = 0; i < 3; ++i) {
        // The listener copies this pointer and the index, as neither local outlives its pass
        // through the loop.
        RunStartCanvasGauntlet* canvas = &c;
        *slots[i] = &Button(scene, body, names[i], labels[i], {{0.5f, 0.58f}, {320, 120}, {}}, faces[i],
                            [canvas, i] { canvas->StartButtonPressed(i); });
    }
    c.homeButton = &Button(scene, body, "homeButton", "HOME", {{0.5f, 0.85f}, {240, 90}, {}}, eng::UiStyle::kOrange,
                           [&gm] {
                               // The event goes out before the main scene is loaded, and is
                               // skipped when there is no event manager; the load happens either
                               // way.
                               if (auto* events = EventManagerGauntlet::instance()) events->GauntletModeHomeButtonClicked();
                               gm.LoadMainScene();
                           });
    gm.screens.runStart = [&c] { c.EnableCanvas(); };
}

// The arrow's view on the wave-won panel: dial, and the claim with the
// multiplied amount; the panel's decline is its decline too.
void BuildArrow(eng::Scene& scene, eng::Object& body, LevelEndPanelGauntlet& p) {
    // Reads the panel's counters and decline button, so both must be set before this runs.
    eng::Object& arrow = UiFactory::Node(scene, body, "Arrow", {{0.5f, 0}, {440, 320}, {0, 250}});
    auto& m = arrow.AddComponent<CashMultiplierGauntlet>();
    auto [dial, pivot] = MultiplierDial::Add(scene, arrow, {{0.5f, 0}, {400, 190}, {}});
    m.arrowAnchor = &pivot;
    m.startRotBtnImg = &dial;
    CashMultiplierGauntlet* multiplier = &m;
    // The button's own label is left empty because its face carries two texts of its own, the word
    // at 26% of the width and the amount at 76%.
    m.coinMultiplierButton = &Button(scene, arrow, "coinMultiplierButton", "", {{0.5f, 0}, {380, 96}, {0, 210}},
                                     eng::UiStyle::kGreen, [multiplier] { multiplier->GetLvlCompleteRewardCash(); });
    eng::Object& face = m.coinMultiplierButton->object();
    m.lcGetRewardTxt = &UiFactory::Text(scene, face, "lcGetRewardTxt", "CLAIM", {{0.26f, 0.5f}, {150, 50}, {}}, 32);
    eng::UiStyle::Number(*m.lcGetRewardTxt, 32);
    m.lcGetRewardCashTxt = &Number(scene, face, "lcGetRewardCashTxt", {{0.76f, 0.5f}, {150, 50}, {}}, 38);
    m.lcGetRewardCashTxt->color = eng::UiStyle::kGold;
    m.lcRewardCashBtnImg = &face;
    // The final amount goes to the panel's own coin counter instead of a second text; it is null
    // when the panel has no counters.
    m.FinalRewardCashTxt = p.counters ? p.counters->CoinCounter : nullptr;
    m.noThanksButton = p.gauntletNoThanksButton;
    m.panel = &p;
    // Starts hidden; the panel gets both the view and its component, so it can bring the arrow up
    // itself.
    arrow.SetActive(false);
    p.cashMultiplier = &m;
    p.multiplierView = &arrow;
}

// Builds the screen for a won wave. The order matters near the end: the counters and the decline
// button are stored first, then BuildArrow copies pointers to them.
void BuildWinPanel(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "GauntletWinPanel", "gauntletWinDimmer", {480, 800});
    auto& p = scene.CreateObject("LevelEndPanelGauntlet").AddComponent<LevelEndPanelGauntlet>();
    p.panel = &Root(body);
    // This component sits on the body, unlike the panel's own, so it is active only while the
    // panel is shown.
    auto& counters = body.AddComponent<CoinCounterGauntlet>();
    p.counters = &counters;
    UiFactory::Text(scene, body, "gauntletWinTitle", "VICTORY!", {{0.5f, 0.07f}, {420, 80}, {}}, 60);
    UiFactory::Text(scene, body, "coinLabel", "COINS", {{0.2f, 0.16f}, {150, 36}, {}}, 26);
    counters.CoinCounter = &Number(scene, body, "CoinCounter", {{0.2f, 0.22f}, {150, 56}, {}}, 42);
    counters.CoinCounter->color = eng::UiStyle::kGold;
    UiFactory::Text(scene, body, "gemLabel", "GEMS", {{0.5f, 0.16f}, {150, 36}, {}}, 26);
    counters.gemCounter = &Number(scene, body, "gemCounter", {{0.5f, 0.22f}, {150, 56}, {}}, 42);
    counters.gemCounter->color = eng::Color::Rgb(0x67e8f9);
    UiFactory::Text(scene, body, "pointsLabel", "POINTS", {{0.8f, 0.16f}, {150, 36}, {}}, 26);
    counters.abilityPointsCounter = &Number(scene, body, "abilityPointsCounter", {{0.8f, 0.22f}, {150, 56}, {}}, 42);
    LevelEndPanelGauntlet* panel = &p;
    p.gauntletCoin2XButton = &Button(scene, body, "gauntletCoin2XButton", "2X COINS ▶", {{0.5f, 0.8f}, {320, 86}, {}},
                                     kVideoPurple, [panel] { panel->CoinDouble(); });
    p.gauntletNoThanksButton = &Button(scene, body, "gauntletNoThanksButton", "NO THANKS", {{0.5f, 0.92f}, {260, 64}, {}},
                                       eng::UiStyle::kOrange, [panel] { panel->NoThanks(); });
    // Must follow the decline button's creation, or the arrow's noThanksButton would be copied
    // before it is set.
    BuildArrow(scene, body, p);
    gm.screens.winPanel = [panel] { panel->Show(); };
}

// Builds the revive offer with its countdown and its three ways out: a video, gems or closing.
void BuildRevive(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RevivePopUp", "reviveDimmer", {480, 560});
    auto& r = scene.CreateObject("RevivePopUpGauntlet").AddComponent<RevivePopUpGauntlet>();
    r.parent = &Root(body);
    UiFactory::Text(scene, body, "reviveTitle", "REVIVE?", {{0.5f, 0.12f}, {420, 90}, {}}, 64);
    // The ring and the countdown number share the same centre; the number is made second, so it is
    // drawn on top of the ring.
    auto& ring = UiFactory::Image(scene, body, "timerFillImage", {{0.5f, 0.3f}, {124, 124}, {}}, eng::UiStyle::kOrange);
    ring.shape = eng::UiImage::Shape::Circle;
    ring.fill = eng::UiImage::Fill::Radial;
    r.timerFillImage = &ring;
    r.timerCountDown = &Number(scene, body, "timerCountDown", {{0.5f, 0.3f}, {200, 110}, {}}, 84);
    RevivePopUpGauntlet* pop = &r;
    r.reviveVideoButton = &Button(scene, body, "reviveVideoButton", "REVIVE ▶", {{0.5f, 0.56f}, {320, 100}, {}},
                                  kVideoPurple, [pop] { pop->WatchRVClicked(); });
    // The price is spelled out as fixed text, not read from the pop-up, so a change of the amount
    // has to be made here as well.
    r.reviveGemButton = &Button(scene, body, "reviveGemButton", "100 GEMS", {{0.5f, 0.74f}, {320, 90}, {}},
                                eng::UiStyle::kGreen, [pop] { pop->SpendGemClicked(); });
    r.reviveCloseButton = &Button(scene, body, "reviveCloseButton", "NO", {{0.5f, 0.9f}, {200, 70}, {}},
                                  eng::UiStyle::kOrange, [pop] { pop->CloseButtonClickedCaller(); });
    gm.screens.revive = [pop] { pop->EnableCanvas(); };
}

// Fills the exit pop-up that Build has already added. It sets no function in gm.screens, as the
// display's exit button opens it directly.
void BuildExit(eng::Scene& scene, eng::Object& popups) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "ExitPopUp", "exitDimmer", {460, 460});
    // Dereferenced without a check, so the component must have been added before this call.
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

// The gems and points of one run-end layout, each a label over a number.
void RewardTexts(eng::Scene& scene, eng::Object& parent, const char* gems, const char* points, float y,
                 eng::UiText** gemText, eng::UiText** pointsText) {
    // The label's object is named after the value's, for example "gemCountTextWinLabel" for
    // "gemCountTextWin". The value sits 7% of the parent's height below it: a y of 0.47 puts the
    // number at 0.54.
    UiFactory::Text(scene, parent, std::string(gems) + "Label", "GEMS", {{0.3f, y}, {160, 36}, {}}, 26);
    *gemText = &Number(scene, parent, gems, {{0.3f, y + 0.07f}, {180, 64}, {}}, 50);
    (*gemText)->color = eng::Color::Rgb(0x67e8f9);
    // A null name means a layout with gems alone. pointsText is not touched then, so the caller
    // may pass null for it too.
    if (!points) return;
    UiFactory::Text(scene, parent, std::string(points) + "Label", "POINTS", {{0.7f, y}, {160, 36}, {}}, 26);
    *pointsText = &Number(scene, parent, points, {{0.7f, y + 0.07f}, {180, 64}, {}}, 50);
}

// Creates a doubling and a claim button and hands them back through the two slots. The win and the
// loss use the same two handlers, so RunEndCanvas is not told by the call which layout was
// pressed.
void ClaimControls(eng::Scene& scene, eng::Object& parent, RunEndCanvas& r, const char* twoX, const char* claim,
                   eng::UiButton** twoXSlot, eng::UiButton** claimSlot) {
    RunEndCanvas* canvas = &r;
    *twoXSlot = &Button(scene, parent, twoX, "2X GEMS ▶", {{0.5f, 0.76f}, {320, 96}, {}}, kVideoPurple,
                        [canvas] { canvas->TwoXButtonPressed(); });
    *claimSlot = &Button(scene, parent, claim, "CLAIM", {{0.5f, 0.9f}, {260, 76}, {}}, eng::UiStyle::kGreen,
                         [canvas] { canvas->ClaimButtonPressed(); });
}

// Builds the layout for a completed run: a badge for the mode, the unlock notice, the rewards and
// the claim controls.
void BuildRunEndWin(eng::Scene& scene, eng::Object& body, RunEndCanvas& r) {
    eng::Object& win = UiFactory::Stretch(scene, body, "winSetup");
    r.winSetup = &win;
    UiFactory::Text(scene, win, "runWonTitle", "RUN COMPLETE!", {{0.5f, 0.08f}, {460, 80}, {}}, 56);
    const char* badges[] = {"bronzeBadgeWin", "silverBadgeWin", "goldBadgeWin"};
    const char* ranks[] = {"NORMAL", "HARD", "EXTREME"};
    eng::Object** slots[] = {&r.bronzeBadgeWin, &r.silverBadgeWin, &r.goldBadgeWin};
    // The three badges lie at the same place, so one at a time should be active. One index ties
    // together the name, rank, colour and field, so the arrays have to keep the same order.
    for (int i = 0; i < 3; ++i) {
        auto& badge = UiFactory::Image(scene, win, badges[i], {{0.5f, 0.25f}, {150, 150}, {}}, kBadgeColors[i]);
        badge.shape = eng::UiImage::Shape::Circle;
        // The ring is a child of the badge and the rank a child of the ring, so toggling the
        // badge's object takes all three along.
        auto& ring = UiFactory::Image(scene, badge.object(), std::string(badges[i]) + "Ring", {{0.5f, 0.5f}, {110, 110}, {}},
                                      eng::Color::Rgb(0xfff7d6));
        ring.shape = eng::UiImage::Shape::Circle;
        UiFactory::Text(scene, ring.object(), std::string(badges[i]) + "Rank", ranks[i], {{0.5f, 0.5f}, {110, 40}, {}}, 22)
            .color = eng::UiStyle::kInk;
        *slots[i] = &badge.object();
    }
    // Kept as an object and not as a text, because it is switched on and off while its wording
    // stays fixed.
    r.hardModeUnlocked =
        &UiFactory::Text(scene, win, "hardModeUnlocked", "HARD MODE UNLOCKED", {{0.5f, 0.39f}, {420, 44}, {}}, 30).object();
    RewardTexts(scene, win, "gemCountTextWin", "abilityPointsTextWin", 0.47f, &r.gemCountTextWin, &r.abilityPointsTextWin);
    // The field called noThanksButtonWin receives the button labelled CLAIM, which calls
    // ClaimButtonPressed.
    ClaimControls(scene, win, r, "twoXButtonWin", "noThanksButtonWin", &r.twoXButtonWin, &r.noThanksButtonWin);
}

// The layout without statistics (no flow opens it; kept for the type); its
// controls are the loss's, built with the statistics.
void BuildRunEndLose(eng::Scene& scene, eng::Object& body, RunEndCanvas& r) {
    eng::Object& lose = UiFactory::Stretch(scene, body, "loseSetup");
    r.loseSetup = &lose;
    UiFactory::Text(scene, lose, "runLoseTitle", "RUN OVER", {{0.5f, 0.08f}, {460, 80}, {}}, 56);
    RewardTexts(scene, lose, "gemCountTextLose", nullptr, 0.4f, &r.gemCountTextLose, nullptr);
    // Deactivated here, so it cannot show through the other layouts that share the body.
    lose.SetActive(false);
}

// Builds the loss layout with its progress bar, rewards and continue button. Its component sits on
// the layout's root, so it is active only while that root is.
void BuildRunEndStats(eng::Scene& scene, eng::Object& body, RunEndCanvas& r) {
    eng::Object& root = UiFactory::Stretch(scene, body, "statsSetup");
    r.statsSetup = &root;
    auto& st = root.AddComponent<StatsCanvasGauntlet>();
    r.stats = &st;
    UiFactory::Text(scene, root, "runLostTitle", "RUN OVER", {{0.5f, 0.08f}, {460, 80}, {}}, 56);
    st.wavesCleared = &UiFactory::Text(scene, root, "wavesCleared", "", {{0.5f, 0.2f}, {460, 56}, {}}, 34);
    // The 392 by 26 fill leaves a border of 4 units inside the 400 by 34 track, and starts empty.
    auto& track = UiFactory::Image(scene, root, "wavesBar", {{0.5f, 0.28f}, {400, 34}, {}}, eng::UiStyle::kInk);
    auto& fill = UiFactory::Image(scene, track.object(), "fillImage", {{0.5f, 0.5f}, {392, 26}, {}}, eng::UiStyle::kGreen);
    fill.fill = eng::UiImage::Fill::Horizontal;
    fill.fillAmount = 0;
    st.fillImage = &fill;
    st.newBestText = &UiFactory::Text(scene, root, "newBestText", "NEW BEST!", {{0.5f, 0.35f}, {300, 44}, {}}, 32).object();
    // The field holds the object so that it can be toggled, hence the text component is fetched
    // back from it to set the colour.
    st.newBestText->GetComponent<eng::UiText>()->color = eng::UiStyle::kGold;
    RewardTexts(scene, root, "gemCountTextStats", "abilityPointsTextStats", 0.45f, &r.gemCountTextStats,
                &r.abilityPointsTextStats);
    // The loss's claim controls, on the body: the statistics show them after
    // their count, the plain loss layout at once.
    eng::Object& buttons = UiFactory::Stretch(scene, body, "buttonsParent");
    st.buttonsParent = &buttons;
    ClaimControls(scene, buttons, r, "twoXButtonLose", "noThanksButtonLose", &r.twoXButtonLose, &r.noThanksButtonLose);
    st.tapToContinueText = &UiFactory::Text(scene, root, "tapToContinueText", "TAP TO CONTINUE", {{0.5f, 0.78f}, {400, 50}, {}}, 34);
    StatsCanvasGauntlet* stats = &st;
    // Stands at the same height as the claim button in buttonsParent, 0.9, so the two overlap if
    // both are active.
    st.tapToContinueButton = &Button(scene, root, "tapToContinueButton", "CLAIM", {{0.5f, 0.9f}, {300, 76}, {}},
                                     eng::UiStyle::kGreen, [stats] { stats->TapToContinueButtonPressed(); });
    st.bottomPart = &UiFactory::Node(scene, root, "bottomPart", {{0.5f, 1}, {500, 120}, {0, -60}});
}

// A burst of gem dots over the reward, shown by the claim.
void BuildGemSpread(eng::Scene& scene, eng::Object& body, RunEndCanvas& r) {
    // Scatters the dots in a fixed pattern under one node, so that activating the node shows them
    // all at once.
    eng::Object& spread = UiFactory::Node(scene, body, "gemSpread", {{0.5f, 0.5f}, {420, 300}, {}});
    for (int i = 0; i < RunEndCanvas::kMaxGemSpread; ++i) {
        // Spreads the dots without random numbers, so the pattern is the same on every run. The
        // remainders keep x from -200 to 199 and y from -140 to 139, inside the 420 by 300 node.
        // Dot 0 lands at (-200, -140), dot 1 at (-163, -87), and dot 11 wraps round in both
        // directions to (-193, -117).
        const float x = static_cast<float>((i * 37) % 400) - 200, y = static_cast<float>((i * 53) % 280) - 140;
        auto& gem = UiFactory::Image(scene, spread, "gemSpreadGem" + std::to_string(i), {{0.5f, 0.5f}, {22, 22}, {x, y}},
                                     eng::Color::Rgb(0x67e8f9));
        gem.shape = eng::UiImage::Shape::Circle;
    }
    spread.SetActive(false);
    r.gemSpread = &spread;
}

// Puts the three layouts and the gem burst on one body; the burst comes last, so it is drawn over
// the layouts.
void BuildRunEnd(eng::Scene& scene, eng::Object& popups, GameManagerGauntlet& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RunEndCanvas", "runEndDimmer", {500, 760});
    auto& r = scene.CreateObject("RunEndCanvasObject").AddComponent<RunEndCanvas>();
    r.parent = &Root(body);
    BuildRunEndWin(scene, body, r);
    BuildRunEndLose(scene, body, r);
    BuildRunEndStats(scene, body, r);
    BuildGemSpread(scene, body, r);
    RunEndCanvas* canvas = &r;
    // The fight manager is looked up when the screen opens, not when it is built, so the result is
    // the current one. Without a manager, or without a win, the statistics layout opens.
    gm.screens.runEnd = [canvas] {
        const FightActionManagerGauntlet* fight = FightActionManagerGauntlet::instance();
        canvas->EnableCanvas(fight && fight->win ? RunEndCanvas::RunEndCanvasTypes::win : RunEndCanvas::RunEndCanvasTypes::stats);
    };
}

}  // namespace

// Creates the components and canvases in the order the helpers depend on, then installs the two
// functions that treat the pop-ups as a group.
void GauntletScreensBuilder::Build(eng::Scene& scene, eng::Object& controller, GameManagerGauntlet& gm) {
    auto& ui = controller.AddComponent<UIManagerGauntlet>();
    // Must come before BuildHud, which stores the instance for the exit button, and before
    // BuildExit, which dereferences it.
    scene.CreateObject("ExitPopUpObject").AddComponent<ExitPopUp>();
    eng::Object& canvas = UiFactory::Canvas(scene, "GauntletCanvas", kHudOrder);
    eng::Object& safe = UiFactory::Stretch(scene, canvas, "SafeArea");
    // Applies to the display alone; the pop-up canvas has no such node.
    safe.AddComponent<SafeArea>();
    BuildHud(scene, safe, ui, gm);
    eng::Object& popups = UiFactory::Canvas(scene, "GauntletPopupCanvas", kPopupOrder);
    BuildRunStart(scene, popups, gm);
    BuildWinPanel(scene, popups, gm);
    BuildRevive(scene, popups, gm);
    BuildExit(scene, popups);
    BuildRunEnd(scene, popups, gm);
    eng::Object* popupRoot = &popups;
    // Walks the children at the time of the call, so a panel put on this canvas later is hidden
    // too. It only clears their active flags and calls no closing method on their components.
    gm.screens.hideAll = [popupRoot] {
        for (eng::Object* child : popupRoot->children()) child->SetActive(false);
    };
    // The merge manager has to exist by now to get this check; if it does not, nothing is
    // installed.
    if (auto* merge = MergeActionManagerGauntlet::instance()) {
        merge->boardBlocked = [popupRoot] {
            // Looks at the roots' own active flags, so one open pop-up is enough to block the
            // board. The level-up screen is on another canvas and does not count here.
            for (eng::Object* child : popupRoot->children())
                if (child->activeSelf()) return true;
            return false;
        };
    }
}
