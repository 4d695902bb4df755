/*
 * Builds the main scene's entry to the gauntlet in two steps: Build makes the enter button with
 * its lock, badge, timer and message, and BuildPopUps makes the four modal pop-ups. The steps
 * share builtButton, so Build has to run first for the button to be given its pop-ups. Each pop-up
 * is a component on a modal panel's root, and its buttons call straight into that component.
 * BuildPopUps also leaves two callbacks in the GameManager, one to ask whether the event is on and
 * one to open the resume pop-up.
 */
#include "scenes/ui/GauntletEntryBuilder.h"

#include "content/GauntletCatalog.h"
#include "foundation/ClickSound.h"
#include "foundation/Timer.h"
#include "main_mode/GameManager.h"
#include "meta/EventResumePopUpGauntlet.h"
#include "meta/GauntletEnterButton.h"
#include "meta/SurvivorPopUpActive.h"
#include "meta/SurvivorPopUpDisabled.h"
#include "meta/SurvivorPopUpEnabled.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"
#include "services/OfflineEventManager.h"
#include "services/OnlineEventManager.h"

namespace {

// Build overwrites this on each call and nothing here clears it, so BuildPopUps must run while the
// button from the latest Build is still alive.
GauntletEnterButton* builtButton = nullptr;  // the main scene's, for its pop-ups

// An image that takes no taps, so it can lie over a button without blocking it.
eng::UiImage& Deco(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, eng::Color c) {
    eng::UiImage& img = UiFactory::Image(scene, parent, name, place, c);
    img.raycastTarget = false;
    return img;
}

// Puts a Timer on an empty text and turns off its start at runtime; the caller stores the returned
// timer in the component that needs it.
Timer& CountDown(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, float size) {
    eng::UiText& text = UiFactory::Text(scene, parent, name, "", place, size);
    Timer& timer = text.object().AddComponent<Timer>();
    timer.startAtRuntime = false;
    return timer;
}

// Makes a panel, adds the PopUp component to its root and returns that component. The inner body
// comes back through the last parameter, which each call overwrites, so a pop-up's contents must
// be added before the next Modal call. PopUp must have a parent member that accepts an object
// pointer.
template <class PopUp>
PopUp& Modal(eng::Scene& scene, eng::Object& popups, const char* name, const char* title, eng::Object*& body) {
    body = &UiFactory::ModalPanel(scene, popups, name, std::string(name) + "Dimmer", {440, 420});
    PopUp& popUp = body->parent()->template AddComponent<PopUp>();
    popUp.parent = body->parent();
    UiFactory::Text(scene, *body, (std::string(name) + "Title").c_str(), title, {{0.5f, 0}, {400, 60}, {0, 24}}, 34)
        .color = eng::UiStyle::kGold;
    return popUp;
}

// One of two side-by-side answers. With x at -100 and 100 and a width of 180, the pair spans -190
// to -10 and 10 to 190: 20 between them and 30 to each edge of the 440 wide panel.
eng::UiButton& Answer(eng::Scene& scene, eng::Object& body, const char* name, const char* label, float x, eng::Color c) {
    return UiFactory::Button(scene, body, name, label, {{0.5f, 1}, {180, 70}, {x, -28}}, c, 28);
}

}  // namespace

void GauntletEntryBuilder::Build(eng::Scene& scene, eng::Object& hud) {
    OnlineEventManager::FetchNow();
    // Top left, between the wallet and the level strip: the one free corner
    // that covers neither the enemy line-up nor the side buttons.
    eng::UiButton& enter = UiFactory::Button(scene, hud, "GauntletEnterButton", "GAUNTLET", {{0, 0}, {136, 50}, {12, 94}},
                                             eng::Color::Rgb(0x0f766e), 22);
    enter.object().AddComponent<ClickSound>().Click = true;
    auto& button = enter.object().AddComponent<GauntletEnterButton>();
    builtButton = &button;
    // The catalogue holds an index and the button a level one higher: index 9 gives level 10.
    button.unlockLevel = GauntletCatalog::Shipped().enterUnlockLevelIndex + 1;
    // The shade has the button's full size but lets taps through, so a press on a locked button
    // still reaches ButtonClicked.
    auto& lock = Deco(scene, enter.object(), "gauntletEnterLock", {{0.5f, 0.5f}, {136, 50}, {}}, eng::Color::Rgb(0x111827).WithAlpha(150));
    lock.cornerRadius = 12;
    button.locked = &lock.object();
    auto& badge = Deco(scene, enter.object(), "gauntletEnterBadge", {{1, 0}, {24, 24}, {12, -8}}, eng::UiStyle::kRed);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.outlineWidth = 2;
    badge.object().SetActive(false);
    button.notificationBadge = &badge.object();
    button.timer = &CountDown(scene, enter.object(), "gauntletEnterTimer", {{0.5f, 1}, {170, 34}, {0, 29}}, 14);
    // The message takes the label's place on the locked face.
    button.label = enter.object().FindChild("GauntletEnterButtonText");
    eng::UiText& message = UiFactory::Text(scene, enter.object(), "floatingText", "", {{0.5f, 0.5f}, {132, 46}, {}}, 14);
    message.color = eng::UiStyle::kGold;
    message.raycastTarget = false;
    // The button keeps the message twice, as an object to show or hide and as a text to fill in.
    button.floatingText = &message.object();
    button.floatingLabel = &message;
    enter.AddListener([&button] { button.ButtonClicked(); });
}

void GauntletEntryBuilder::BuildPopUps(eng::Scene& scene, eng::Object& popups, GameManager& gm) {
    // Reused for all four pop-ups. The listeners below capture the pop-up component and never this
    // local pointer, which changes with each Modal call and is gone when the function returns.
    eng::Object* body = nullptr;
    auto& teaser = Modal<SurvivorPopUpEnabled>(scene, popups, "SurvivorPopUpEnabled", "GAUNTLET IS COMING", body);
    UiFactory::Text(scene, *body, "teaserText", "A new event opens soon:\nfight 20 battles in a row!", {{0.5f, 0}, {400, 90}, {0, 100}}, 24);
    teaser.timer = &CountDown(scene, *body, "teaserTimer", {{0.5f, 0}, {400, 70}, {0, 200}}, 26);
    Answer(scene, *body, "teaserOkayButton", "OKAY", -100, eng::UiStyle::kBlue).AddListener([&teaser] { teaser.OkayButtonClicked(); });
    Answer(scene, *body, "teaserNotifyButton", "NOTIFY ME", 100, eng::UiStyle::kGreen).AddListener([&teaser] { teaser.NotifyMeClicked(); });

    auto& intro = Modal<SurvivorPopUpActive>(scene, popups, "SurvivorPopUpActive", "GAUNTLET IS OPEN", body);
    UiFactory::Text(scene, *body, "introText", "Merge, fight and survive\n20 battles to win gems!", {{0.5f, 0}, {400, 120}, {0, 110}}, 26);
    // The intro needs the teaser's address, so the teaser has to be built before it.
    intro.teaser = &teaser;
    Answer(scene, *body, "introLaterButton", "LATER", -100, eng::UiStyle::kBlue).AddListener([&intro] { intro.LaterButtonClikced(); });
    Answer(scene, *body, "introLetsGoButton", "LET'S GO", 100, eng::UiStyle::kGreen).AddListener([&intro] { intro.LetsGoButtonClicked(); });

    auto& notOpen = Modal<SurvivorPopUpDisabled>(scene, popups, "SurvivorPopUpDisabled", "EVENT NOT ACTIVE", body);
    notOpen.timer = &CountDown(scene, *body, "notOpenTimer", {{0.5f, 0}, {400, 90}, {0, 130}}, 28);
    UiFactory::Button(scene, *body, "notOpenOkayButton", "OKAY", {{0.5f, 1}, {200, 70}, {0, -28}}, eng::UiStyle::kBlue, 28)
        .AddListener([&notOpen] { notOpen.OkayButtonClicked(); });

    auto& resume = Modal<EventResumePopUpGauntlet>(scene, popups, "EventResumePopUpGauntlet", "GAUNTLET", body);
    resume.infoText = &UiFactory::Text(scene, *body, "infoText", "", {{0.5f, 0}, {400, 200}, {0, 100}}, 22);
    Answer(scene, *body, "discardButton", "DISCARD", -100, eng::UiStyle::kRed).AddListener([&resume] { resume.DiscardButtonCLicked(); });
    Answer(scene, *body, "resumeButton", "RESUME", 100, eng::UiStyle::kGreen).AddListener([&resume] { resume.ResumeButtonClicked(); });

    // Without an earlier Build there is no button to link, and the pop-ups are still made. The
    // resume pop-up is not linked here, because it is opened through the GameManager.
    if (GauntletEnterButton* button = builtButton) {
        button->teaser = &teaser;
        button->intro = &intro;
        button->notOpen = &notOpen;
    }
    // Evaluated afresh on every call. With no enter button in existence the answer is false at
    // once, and the remaining time is not asked for.
    gm.gauntletDuringEvent = [] { return GauntletEnterButton::instance() && OfflineEventManager::GetRemainingTime().duringEvent; };
    // The callback refers to the resume pop-up itself, so it may be called only while that pop-up
    // exists.
    gm.showGauntletResumePopUp = [&resume] { resume.EnableCanvas(); };
}
