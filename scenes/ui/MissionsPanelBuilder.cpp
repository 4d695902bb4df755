/*
 * Builds the missions feature: a controller object with the handler, a modal panel with one slot
 * per mission, and the side button that opens it. The handler is created first because each slot's
 * claim and skip listeners call back into it; the slots are then collected in its Items list.
 * Opening passes the marker's state to the UIManager, loads the challenges and only then shows the
 * panel, while closing hides the panel and then informs the UIManager.
 */
#include "scenes/ui/MissionsPanelBuilder.h"

#include <string>

#include "content/MissionCatalog.h"
#include "foundation/ClickSound.h"
#include "foundation/settings/CheckedSettings.h"
#include "main_mode/UIManager.h"
#include "meta/TutorialManager.h"
#include "meta/ChallengeItem.h"
#include "meta/ChallengePanel.h"
#include "meta/NewChallengeHandler.h"
#include "meta/PersistableSO.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/Icons.h"
#include "scenes/ui/SideButton.h"
#include "scenes/ui/UiFactory.h"

namespace {

// Slots are 134 tall, so a pitch of 150 leaves a gap of 16. Slot 0 covers 150 to 284 and slot 2
// covers 450 to 584; a fourth would end at 734, past the body's height of 640.
constexpr float kSlotTop = 150, kSlotPitch = 150;

// Makes one mission row and fills a ChallengeItem with its parts. The texts start empty, to be
// filled once a mission is assigned. The index sets both the row's position and its object names,
// so it must be unique.
ChallengeItem& Slot(eng::Scene& scene, eng::Object& body, int index, NewChallengeHandler& handler) {
    const std::string name = "missionSlot" + std::to_string(index);
    const float y = kSlotTop + kSlotPitch * static_cast<float>(index);
    eng::UiImage& bg = UiFactory::Image(scene, body, name, {{0.5f, 0}, {440, 134}, {0, y}}, eng::Color::Rgb(0x2b3157));
    eng::Object& o = bg.object();
    auto& item = o.AddComponent<ChallengeItem>();
    item.background = &bg;
    auto& description = UiFactory::Text(scene, o, name + "Description", "", {{0, 0}, {300, 40}, {16, 10}}, 22);
    description.alignment = {eng::HAlign::Left, eng::VAlign::Middle};
    item.descriptionText = &description;
    auto& coin = UiFactory::Image(scene, o, name + "PrizeIcon", {{0, 0}, {30, 30}, {16, 56}}, eng::UiStyle::kGold);
    coin.customDraw = Icons::Coin();
    item.prizeText = &UiFactory::Text(scene, o, name + "Prize", "", {{0, 0}, {120, 34}, {50, 54}}, 24);
    item.prizeText->alignment = {eng::HAlign::Left, eng::VAlign::Middle};
    eng::UiImage& track = UiFactory::Image(scene, o, name + "Track", {{0, 0}, {260, 26}, {16, 96}}, eng::Color::Rgb(0x141033));
    // The fill has the track's full size and is a child of it. Progress is shown by how much of
    // the image is filled horizontally, so its width should be left alone.
    eng::UiImage& fill = UiFactory::Image(scene, track.object(), name + "Fill", {{0, 0}, {260, 26}, {0, 0}}, eng::UiStyle::kGreen);
    fill.fill = eng::UiImage::Fill::Horizontal;
    fill.raycastTarget = false;
    item.fillBar = &fill;
    item.progressText = &UiFactory::Text(scene, track.object(), name + "Progress", "", {{0.5f, 0}, {200, 26}, {0, 0}}, 18);
    // Claim and skip share the same spot and size, so whatever shows one must hide the other.
    eng::UiButton& claim =
        UiFactory::Button(scene, o, name + "Claim", "CLAIM", {{1, 0.5f}, {120, 60}, {-12, 0}}, eng::UiStyle::kGreen, 24);
    eng::UiButton& skip =
        UiFactory::Button(scene, o, name + "Skip", "SKIP", {{1, 0.5f}, {120, 60}, {-12, 0}}, eng::Color::Rgb(0x8b5cf6), 24);
    claim.object().AddComponent<ClickSound>();
    skip.object().AddComponent<ClickSound>();
    // The item keeps the button objects, not the button components, since these are what gets
    // switched on and off.
    item.claimButton = &claim.object();
    item.skipButton = &skip.object();
    // The listeners copy this pointer and hold the handler by reference. The handler lives on a
    // separate controller object, which must therefore outlast the slots.
    ChallengeItem* slot = &item;
    claim.AddListener([&handler, slot] { handler.CompleteLevel(*slot); });
    skip.AddListener([&handler, slot] { handler.SkipCompleteLevel(*slot); });
    return item;
}

}  // namespace

void MissionsPanelBuilder::Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui) {
    eng::Object& controller = scene.CreateObject("NewChallengeHandler");
    controller.AddComponent<PersistableSO>();
    auto& handler = controller.AddComponent<NewChallengeHandler>();

    eng::Object& body = UiFactory::ModalPanel(scene, popups, "ChallengePanel", "challengeDimmer", {480, 640});
    // The root, not the body, carries ChallengePanel and is what blocks the board, because it also
    // contains the dimmer.
    eng::Object& root = *body.parent();
    auto& panel = root.AddComponent<ChallengePanel>();
    panel.panel = &root;
    auto& title = UiFactory::Text(scene, body, "missionsTitle", "MISSIONS", {{0.5f, 0}, {300, 60}, {0, 24}}, 40);
    eng::UiStyle::Number(title, 42);
    auto& coin = UiFactory::Image(scene, body, "missionCoinIcon", {{0.5f, 0}, {34, 34}, {-70, 94}}, eng::UiStyle::kGold);
    coin.customDraw = Icons::Coin();
    panel.coinText = &UiFactory::Text(scene, body, "missionCoinText", "", {{0.5f, 0}, {140, 40}, {20, 90}}, 28);
    // The catalog decides the number of rows. They are pushed in index order, so Items[i] is the
    // row named "missionSlot" plus i.
    const int slots = MissionCatalog::Shipped().slots();
    for (int i = 0; i < slots; ++i) handler.Items.push_back(&Slot(scene, body, i, handler));
    // Starts hidden over the right side of the body, where the claim buttons are, and lets touches
    // through so that it cannot block them while it shows.
    eng::UiImage& burst = UiFactory::Image(scene, body, "missionCoinBurst", {{1, 0.5f}, {120, 120}, {-12, 0}}, eng::UiStyle::kGold);
    burst.shape = eng::UiImage::Shape::Circle;
    burst.raycastTarget = false;
    burst.object().SetActive(false);
    panel.coinBurst = &burst;
    handler.challengePanel = &panel;
    eng::UiButton& close =
        UiFactory::Button(scene, body, "ChallengeCloseButton", "X", {{1.0f, 0}, {64, 64}, {-14, 14}}, eng::UiStyle::kRed, 34);
    close.object().AddComponent<ClickSound>().Close = true;
    // The panel is disabled before the UIManager is told, so its close handling runs with the
    // panel already dismissed.
    close.AddListener([&panel, &ui] {
        panel.DisablePanel();
        ui.MissionCloseButtonClicked();
    });
    ui.boardBlockingScreens.push_back(&root);

    // The missions button, from the second level on, with its marker.
    eng::UiButton& open = SideButton::Build(scene, hud, "MissionButton", "MISSIONS", 250, eng::UiStyle::kOrange,
                                            [](eng::Painter& p, eng::Rect r) {
                                                // A ticked clipboard.
                                                p.FillRoundedRect(r, 6, eng::Color::Rgb(0xfff4d6));
                                                // Two strokes meeting at 42 percent of the width and
                                                // 75 percent of the height form the tick.
                                                p.Line({r.x + r.w * 0.22f, r.y + r.h * 0.55f},
                                                       {r.x + r.w * 0.42f, r.y + r.h * 0.75f}, 5, eng::UiStyle::kGreen);
                                                p.Line({r.x + r.w * 0.42f, r.y + r.h * 0.75f},
                                                       {r.x + r.w * 0.8f, r.y + r.h * 0.25f}, 5, eng::UiStyle::kGreen);
                                            });
    eng::UiImage& marker = UiFactory::Image(scene, open.object(), "missionMarker", {{1, 0}, {26, 26}, {4, -4}}, eng::UiStyle::kRed);
    marker.shape = eng::UiImage::Shape::Circle;
    marker.raycastTarget = false;
    handler.NotificationImg = &marker.object();
    // The order matters. The marker is read before LoadChallenges runs, so the UIManager learns
    // what the player saw when pressing. The tutorial may have no instance and is then skipped.
    // The panel opens last, after its challenges have been loaded.
    open.AddListener([&panel, &ui, &handler] {
        ui.MissionButtonPressed(handler.NotificationImg && handler.NotificationImg->activeSelf());
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->MissionTutOkay();
        handler.LoadChallenges();
        panel.EnablePanel();
    });
    // The index counts from 0, so 1 is the second level. This is checked once, while building; the
    // button does not appear by itself if the level rises later.
    open.object().SetActive(CheckedSettings::LevelIndex() >= 1);
}
