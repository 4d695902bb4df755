/*
 * Adds the event's extra screens to a gauntlet scene whose canvases already exist: the upgrade
 * collection, the event-over panel, the settings, the casting hint and the additions to the
 * run-start screen. Build finds the canvases by name and creates one object with both tutorial
 * components, then passes these to the builders, which fill in the masks, hands and hints that the
 * lessons point at. Buttons call directly into the component of their own screen. The run-start
 * part also wraps the GameManagerGauntlet's existing callback, so the lessons are checked each
 * time that callback runs.
 */
#include "scenes/ui/GauntletEventScreensBuilder.h"

#include <string>

#include "foundation/ClickSound.h"
#include "foundation/Timer.h"
#include "gauntlet/AbilityCollectionUpgradeItem.h"
#include "gauntlet/FeatureEndsPanel.h"
#include "gauntlet/GameManagerGauntlet.h"
#include "gauntlet/NewAbilityCollectionGauntlet.h"
#include "gauntlet/RunStartPowerButton.h"
#include "gauntlet/SettingsPanelGauntlet.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "gauntlet/UpgradeAbilityTutorialGauntlet.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

namespace {

using Item = AbilityCollectionUpgradeItem;
// The panel's height is tied to this count. The fourth card ends at 150 + 450 + 136 = 736 and the
// foot buttons begin at 860 - 24 - 70 = 766, so a fifth card would run into them.
constexpr int kCards = 4;  // the spawn card and three abilities

// An image that takes no taps, used for what lies on or over a control.
eng::UiImage& Deco(eng::Scene& scene, eng::Object& parent, const std::string& name, const UiFactory::Place& place, eng::Color c) {
    eng::UiImage& img = UiFactory::Image(scene, parent, name, place, c);
    img.raycastTarget = false;
    return img;
}

// Every button made through this helper also gets a click sound, so use it here in place of
// calling UiFactory::Button directly.
eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const std::string& name, const char* label,
                      const UiFactory::Place& place, eng::Color face, float size = 28) {
    eng::UiButton& b = UiFactory::Button(scene, parent, name, label, place, face, size);
    b.object().AddComponent<ClickSound>().Click = true;
    return b;
}

// The timer is told not to start at runtime; the screen that stores the returned reference has it
// to run.
Timer& CountDown(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, float size) {
    Timer& timer = UiFactory::Text(scene, parent, name, "", place, size).object().AddComponent<Timer>();
    timer.startAtRuntime = false;
    return timer;
}

// A pointing hand: a gold disc with a finger, drawn over the control.
eng::Object& Hand(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place) {
    auto& hand = Deco(scene, parent, name, place, eng::UiStyle::kGold);
    hand.shape = eng::UiImage::Shape::Circle;
    hand.outlineWidth = 4;
    // The label has the disc's full size and must refuse taps as the disc does, or it would catch
    // the very tap the hand asks for.
    UiFactory::Text(scene, hand.object(), std::string(name) + "Label", "TAP", {{0.5f, 0.5f}, place.size, {}}, 20).raycastTarget = false;
    hand.object().SetActive(false);
    return hand.object();
}

// A see-through yellow patch to mark a control during a lesson. It lets taps through and starts
// hidden, so the control below works whether or not it is lit.
eng::Object& Mask(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place) {
    auto& mask = Deco(scene, parent, name, place, eng::Color::Rgb(0xfacc15).WithAlpha(70));
    mask.cornerRadius = 14;
    mask.object().SetActive(false);
    return mask.object();
}

// Builds card i and fills its item component with pointers to the texts and buttons. The numbered
// suffix keeps the object names apart between cards.
Item& Card(eng::Scene& scene, eng::Object& body, NewAbilityCollectionGauntlet& screen, int i) {
    const std::string n = std::to_string(i);
    // Cards start at 150, 300, 450 and 600. Each is 136 high, which leaves 14 between them.
    auto& face = Deco(scene, body, "abilityCard" + n, {{0.5f, 0}, {470, 136}, {0, 150.0f + 150.0f * i}}, eng::UiStyle::kPanel);
    face.cornerRadius = 16;
    face.outlineWidth = 3;
    Item& item = face.object().AddComponent<Item>();
    item.screen = &screen;
    // Card 0 is the spawn card and the rest are abilities; the free button below follows the same
    // split.
    item.collectionUpgradeItemType = i == 0 ? Item::CollectionUpgradeItemType::upgrade : Item::CollectionUpgradeItemType::ability;
    eng::Object& card = face.object();
    item.cardName = &UiFactory::Text(scene, card, "cardName" + n, "", {{0, 0}, {320, 34}, {110, 8}}, 24);
    item.levelText = &UiFactory::Text(scene, card, "levelText" + n, "", {{0, 0.5f}, {90, 70}, {55, 0}}, 40);
    item.description = &UiFactory::Text(scene, card, "description" + n, "", {{0, 0}, {340, 28}, {110, 42}}, 13);
    item.stats = &UiFactory::Text(scene, card, "stats" + n, "", {{0, 0}, {220, 34}, {110, 86}}, 16);
    item.upgradeButton = &Button(scene, card, "upgradeButton" + n, "", {{1, 1}, {110, 56}, {-14, -10}}, eng::UiStyle::kGreen);
    // The button's own label is empty, so the cost text placed on it serves as its face.
    item.upgradeCostText = &UiFactory::Text(scene, item.upgradeButton->object(), "upgradeCostText" + n, "",
                                            {{0.5f, 0.5f}, {100, 50}, {}}, 26);
    item.upgradeButton->AddListener([&item] { item.UpgradeButtonClicked(); });
    // The free button has the same place and size as the paid one and starts hidden, so the two
    // can be swapped without moving anything. Card 0 gets none, so its freeUpgradeButton is not
    // set here.
    if (i > 0) {
        item.freeUpgradeButton = &Button(scene, card, "freeUpgradeButton" + n, "FREE", {{1, 1}, {110, 56}, {-14, -10}},
                                         eng::UiStyle::kOrange);
        item.freeUpgradeButton->object().SetActive(false);
        item.freeUpgradeButton->AddListener([&item] { item.FreeUpgradeButtonClicked(); });
    }
    auto& up = Deco(scene, card, "levelUpIcon" + n, {{1, 0}, {22, 22}, {-14, 8}}, eng::UiStyle::kGreen);
    up.shape = eng::UiImage::Shape::Circle;
    item.levelUpIcon = &up.object();
    item.cardUnlockHighlight = &Mask(scene, card, ("cardHighlight" + n).c_str(), {{0.5f, 0.5f}, {470, 136}, {}});
    return item;
}

// Besides its own screen this sets pointers in both lessons, because the controls they highlight
// sit inside this panel. The mask and hand positions are worked out by hand from the card layout
// and must be changed along with it.
void BuildCollection(eng::Scene& scene, eng::Object& popups, TutorialManagerGauntlet& lessons,
                     UpgradeAbilityTutorialGauntlet& upgradeLesson) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "AbilityCollection", "abilityCollectionDimmer", {500, 860});
    auto& screen = body.parent()->AddComponent<NewAbilityCollectionGauntlet>();
    screen.parent = body.parent();
    UiFactory::Text(scene, body, "abilityCollectionTitle", "UPGRADES", {{0.5f, 0}, {400, 60}, {0, 20}}, 44).color = eng::UiStyle::kGold;
    screen.abilityPointsText = &UiFactory::Text(scene, body, "abilityPointsText", "", {{0.5f, 0}, {460, 40}, {0, 80}}, 24);
    screen.gemText = &UiFactory::Text(scene, body, "collectionGemText", "", {{0.5f, 0}, {460, 36}, {0, 112}}, 22);
    screen.gemText->color = eng::Color::Rgb(0x67e8f9);
    // The order in items is the card number: the spawn card first, then the abilities.
    for (int i = 0; i < kCards; ++i) screen.items.push_back(&Card(scene, body, screen, i));
    eng::UiButton& close = Button(scene, body, "AbilityCollectionCloseButton", "CLOSE", {{0.5f, 1}, {200, 70}, {-110, -24}},
                                  eng::UiStyle::kRed);
    Button(scene, body, "freeAbilityPointsButton", "+100 ▶", {{0.5f, 1}, {200, 70}, {110, -24}}, eng::Color::Rgb(0x8b5cf6))
        .AddListener([&screen] { screen.Get100GemsButtonClicked(); });
    close.AddListener([&screen] { screen.DisableCanvas(); });
    // Frames card 1, the first ability: the card runs from 300 to 436 and the mask from 295 to
    // 441, 5 beyond it above and below.
    lessons.panel.firstAbilitiesMask = &Mask(scene, body, "firstAbilitiesMask", {{0.5f, 0}, {480, 146}, {0, 295}});
    // Sits just left of card 1's upgrade button: the hand ends at 500 - 150 = 350 and the button
    // begins at 361.
    lessons.panel.abilityClickHand = &Hand(scene, body, "abilityClickHand", {{1, 0}, {64, 64}, {-150, 366}});
    // Surrounds card 1's upgrade button. Within the body the button runs from 361 to 471 across
    // and 370 to 426 down; the mask runs from 350 to 480 and 362 to 436.
    upgradeLesson.freezeAbilityMask = &Mask(scene, body, "freezeAbilityMask", {{1, 0}, {130, 74}, {-20, 362}});
    // Centred on the CLOSE button and 20 larger each way, so it shows 10 on every side.
    upgradeLesson.closeButtonMask = &Mask(scene, body, "closeButtonMask", {{0.5f, 1}, {220, 90}, {-110, -14}});
    eng::UiText& pop = UiFactory::Text(scene, body, "upgradeAbilityPopUp", "Upgrade FREEZE for free!", {{0.5f, 1}, {440, 28}, {0, -106}}, 22);
    pop.color = eng::UiStyle::kGold;
    pop.object().SetActive(false);
    // Both lessons hold the same hint object, so when one hides it, it is hidden for the other
    // too.
    upgradeLesson.upgradeAbilityPopUp = &pop.object();
    lessons.panel.upgradeAbilityPopUp = &pop.object();
}

// A notice with one button. The component sits on the panel's root, and its parent pointer names
// that same root.
void BuildFeatureEnds(eng::Scene& scene, eng::Object& popups) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "FeatureEndsPanel", "featureEndsDimmer", {440, 380});
    auto& panel = body.parent()->AddComponent<FeatureEndsPanel>();
    panel.parent = body.parent();
    UiFactory::Text(scene, body, "featureEndsTitle", "EVENT OVER", {{0.5f, 0}, {400, 60}, {0, 24}}, 40).color = eng::UiStyle::kGold;
    panel.timer = &CountDown(scene, body, "featureEndsTimer", {{0.5f, 0}, {400, 120}, {0, 110}}, 28);
    Button(scene, body, "featureEndsButton", "OK", {{0.5f, 1}, {200, 70}, {0, -28}}, eng::UiStyle::kGreen)
        .AddListener([&panel] { panel.ComfirmButtonPressed(); });
}

// Extends a run-start screen that is already there: the component goes on the given object, and
// the new controls are placed by fractions of its size.
void BuildRunStartPart(eng::Scene& scene, eng::Object& runStart, GameManagerGauntlet& gm, TutorialManagerGauntlet& lessons) {
    auto& part = runStart.AddComponent<RunStartPowerButton>();
    part.timer = &CountDown(scene, runStart, "runStartTimer", {{0.5f, 0.43f}, {440, 50}, {}}, 22);
    part.powerButton = &Button(scene, runStart, "powerButton", "UPGRADES", {{0.5f, 0.727f}, {220, 58}, {}}, eng::UiStyle::kBlue, 26);
    part.powerButton->AddListener([&part] { part.PowerButtonPressed(); });
    auto& badge = Deco(scene, part.powerButton->object(), "powerButtonNotification", {{1, 0}, {24, 24}, {2, -2}}, eng::UiStyle::kRed);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.object().SetActive(false);
    part.powerButtonNotification = &badge.object();
    lessons.powerButton = &part.powerButton->object();
    lessons.fightHand = &Hand(scene, runStart, "fightHand", {{0.5f, 0.58f}, {72, 72}, {120, 30}});
    // The mode buttons are looked up by name, and one that is missing is skipped. The listener is
    // added beside those the button already has, and only puts the hand away once a mode is
    // chosen.
    for (const char* mode : {"normalModeButton", "hardModeButton", "extremeModeButton"})
        if (eng::Object* b = runStart.FindChild(mode))
            if (auto* button = b->GetComponent<eng::UiButton>())
                button->AddListener([&lessons] { if (lessons.fightHand) lessons.fightHand->SetActive(false); });
    // The old callback is copied before the member is replaced and is then held by value in the
    // new one, since a reference to this local would dangle. The old one runs first, then the
    // tutorial check, then the button part. Assigning runStart again later would drop all three,
    // and running this function twice would repeat the added steps.
    auto shown = gm.screens.runStart;
    gm.screens.runStart = [shown, &part, &lessons] {
        if (shown) shown();
        lessons.CheckForTutorialSteps();
        part.OnRunStartShown();
    };
}

// The hint and hand go straight onto the pop-up canvas with no modal panel, so no dimmer comes
// with them. Both start hidden and let taps through.
void BuildCastLesson(eng::Scene& scene, eng::Object& popups, TutorialManagerGauntlet& lessons) {
    eng::UiText& pop = UiFactory::Text(scene, popups, "castAbilityPopUp", "Tap the ability to cast it!", {{0.5f, 0.7f}, {460, 50}, {}}, 28);
    pop.color = eng::UiStyle::kGold;
    pop.raycastTarget = false;
    pop.object().SetActive(false);
    lessons.panel.castAbilityPopUp = &pop.object();
    lessons.panel.castAbilityHand = &Hand(scene, popups, "castAbilityHand", {{0.2f, 0.8f}, {72, 72}, {}});
}

// A switch row: the button with its "on" and "off" forms.
eng::UiButton& Switch(eng::Scene& scene, eng::Object& body, const std::string& name, const char* label, float y,
                      eng::Object*& on, eng::Object*& off) {
    eng::UiButton& b = Button(scene, body, name, label, {{0.5f, 0}, {300, 70}, {0, y}}, eng::UiStyle::kBlue, 26);
    // The caller's pointers are set through the reference parameters. Both words share one place,
    // so they overlap unless one of them is hidden; Switch itself hides neither.
    on = &UiFactory::Text(scene, b.object(), name + "OnText", "ON", {{1, 0.5f}, {70, 40}, {-40, 0}}, 22).object();
    off = &UiFactory::Text(scene, b.object(), name + "OffText", "OFF", {{1, 0.5f}, {70, 40}, {-40, 0}}, 22).object();
    return b;
}

void BuildSettings(eng::Scene& scene, eng::Object& popups, eng::Object* hud) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "SettingsPanelGauntlet", "gauntletSettingsDimmer", {420, 360});
    auto& panel = body.parent()->AddComponent<SettingsPanelGauntlet>();
    panel.parent = body.parent();
    UiFactory::Text(scene, body, "gauntletSettingsTitle", "SETTINGS", {{0.5f, 0}, {300, 60}, {0, 24}}, 40);
    Switch(scene, body, "gauntletSoundSlider", "SOUND", 110, panel.soundOn, panel.soundOff)
        .AddListener([&panel] { panel.ToogleSound(); });
    Switch(scene, body, "gauntletHapticSlider", "VIBRATION", 200, panel.hapticOn, panel.hapticOff)
        .AddListener([&panel] { panel.ToogleVibration(); });
    Button(scene, body, "gauntletSettingsCloseButton", "X", {{1, 0}, {60, 60}, {-12, 12}}, eng::UiStyle::kRed)
        .AddListener([&panel] { panel.DisablePanel(); });
    // With no HUD the panel is still built, only without the button that opens it.
    if (hud)
        Button(scene, *hud, "gauntletSettingButton", "SET", {{0.92f, 0.05f}, {80, 70}, {}}, eng::UiStyle::kBlue, 24)
            .AddListener([&panel] { panel.EnablePanel(); });
}

}  // namespace

void GauntletEventScreensBuilder::Build(eng::Scene& scene, GameManagerGauntlet& gm) {
    eng::Object* popups = scene.Find("GauntletPopupCanvas");
    eng::Object* runStart = scene.Find("RunStartCanvasBody");
    // Both canvases must exist before Build is called. If either is missing, nothing at all is
    // created, so no half-built set of screens is left behind.
    if (!popups || !runStart) return;
    // The two lessons share one object of their own, outside the canvases, so hiding a screen does
    // not switch them off. They come first because the builders below store pointers in them.
    eng::Object& lessonsObject = scene.CreateObject("TutorialManagerGauntlet");
    auto& lessons = lessonsObject.AddComponent<TutorialManagerGauntlet>();
    auto& upgradeLesson = lessonsObject.AddComponent<UpgradeAbilityTutorialGauntlet>();
    BuildRunStartPart(scene, *runStart, gm, lessons);
    BuildCollection(scene, *popups, lessons, upgradeLesson);
    BuildFeatureEnds(scene, *popups);
    BuildCastLesson(scene, *popups, lessons);
    // The HUD is optional, unlike the two canvases: a failed lookup passes null, which
    // BuildSettings accepts.
    BuildSettings(scene, *popups, scene.Find("GauntletHUD"));
}
