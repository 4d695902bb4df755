/*
 * Builds the run's progression interface on one canvas and adds the managers for it to the
 * controller. The helpers create subtrees of widgets and store pointers to the parts in the
 * components that drive them. For the level-up screen, the reels and the free offer both fill
 * fields of one LevelUpCanvasGauntlet, which therefore has to exist before either is built. Button
 * listeners capture plain pointers to these components, which must live as long as the buttons do.
 */
#include "scenes/ui/GauntletProgressBuilder.h"

#include <string>

#include "foundation/ClickSound.h"
#include "gauntlet/LevelUpCanvasGauntlet.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/PowerUpEffectsGauntlet.h"
#include "gauntlet/PowerUpItem.h"
#include "gauntlet/SlotMachineGauntlet.h"
#include "gauntlet/SlotPartGauntlet.h"
#include "gauntlet/XPBar.h"
#include "gauntlet/XPEmittersGauntlet.h"
#include "gauntlet/XPManagerGauntlet.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/AbilityBarBuilder.h"
#include "scenes/ui/PowerUpCardBuilder.h"
#include "scenes/ui/PowerUpCollectionBuilder.h"
#include "scenes/ui/UiFactory.h"

namespace {

constexpr int kProgressOrder = 5;  // above the run's HUD, below its pop-ups
// A reel holds ten cards: nine decorative ones at indexes 0 to 8 and the choosable one at 9. Three
// reels thus put 27 cards in nonSelectableItems.
constexpr int kReelCards = 9;      // decorative cards before the choosable one
const eng::Color kTrack = eng::Color::Rgb(0x141033, 230);
const eng::Color kXPFill = eng::Color::Rgb(0x22d3ee);
const eng::Color kVideoPurple = eng::Color::Rgb(0x8b5cf6);

// Wraps UiFactory::Button so that a button made here also gets a click sound; the label size is
// fixed at 30.
eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const char* name, const char* label,
                      const UiFactory::Place& place, eng::Color face, std::function<void()> onClick) {
    eng::UiButton& b = UiFactory::Button(scene, parent, name, label, place, face, 30);
    b.object().AddComponent<ClickSound>().Click = true;
    b.AddListener(std::move(onClick));
    return b;
}

// The sizes are nested: the 348 by 22 fill leaves 6 units of the 360 by 34 track on each side, and
// both corner radii are half the height, which rounds the ends fully.
void BuildXPBar(eng::Scene& scene, eng::Object& canvas) {
    // The bar's component stays on an always-active holder, so it is found
    // and runs whether or not the bar shows.
    eng::Object& holder = UiFactory::Stretch(scene, canvas, "XPBarHolder");
    auto& bar = holder.AddComponent<XPBar>();
    eng::Object& root = UiFactory::Node(scene, holder, "XPBar", {{0.5f, 0.2f}, {360, 34}, {20, 0}});
    bar.parentTransform = &root;
    auto& track = root.AddComponent<eng::UiImage>(kTrack);
    track.cornerRadius = 17;
    track.outlineWidth = 3;
    track.raycastTarget = false;
    auto& fill = UiFactory::Image(scene, root, "xpBarFill", {{0.5f, 0.5f}, {348, 22}, {}}, kXPFill);
    fill.cornerRadius = 11;
    fill.fill = eng::UiImage::Fill::Horizontal;
    fill.fillAmount = 0;
    fill.gloss = true;
    bar.fillImage = &fill;
    // A child of the fill image, anchored at its left edge and hidden from the start.
    auto& glitter = UiFactory::Image(scene, fill.object(), "xpGlitter", {{0, 0.5f}, {26, 26}, {}}, eng::Color::Rgb(0xffffff, 230));
    glitter.shape = eng::UiImage::Shape::Circle;
    glitter.object().SetActive(false);
    bar.glitter = &glitter.object();
    auto& badge = UiFactory::Image(scene, root, "xpLevelBadge", {{0, 0.5f}, {58, 58}, {-20, 0}}, eng::UiStyle::kBlue);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.outlineWidth = 4;
    bar.levelText = &UiFactory::Text(scene, badge.object(), "levelText", "1", {{0.5f, 0.5f}, {52, 44}, {}}, 30);
    eng::UiStyle::Number(*bar.levelText, 30);
    // The emitters sit on the canvas and not under the bar's root, so hiding the bar does not
    // deactivate them. Their particles get a full-size layer made after the bar, and the bar's
    // rectangle is their target.
    auto& emitters = canvas.AddComponent<XPEmittersGauntlet>();
    emitters.particleParent = &UiFactory::Stretch(scene, canvas, "xpParticles");
    emitters.targetTransform = root.GetComponent<eng::RectTransform>();
}

constexpr float kReelY = 0.47f;  // of the screen's height
constexpr float kMachineHeight = 530;
// The window is 10 units taller than a card, 5 above and 5 below a centred one.
constexpr float kWindowHeight = PowerUpCardBuilder::kHeight + 10;

// Builds one column of the slot machine and registers its cards both with the reel, as objects,
// and with the level-up canvas, as items. The index must be 0 to 2, as it also selects the slot in
// selectableItems.
SlotPartGauntlet& BuildReel(eng::Scene& scene, eng::Object& parent, LevelUpCanvasGauntlet& c, int index) {
    // Centres the middle reel: index 0 gives minus one card width and 12 units of gap, 1 gives 0,
    // and 2 gives the same distance to the right.
    const float x = (static_cast<float>(index) - 1) * (PowerUpCardBuilder::kWidth + 12);
    eng::Object& reel = UiFactory::Node(scene, parent, "slotReel" + std::to_string(index),
                                        {{0.5f, kReelY}, {PowerUpCardBuilder::kWidth, PowerUpCardBuilder::kHeight}, {x, 0}});
    auto& part = reel.AddComponent<SlotPartGauntlet>();
    for (int k = 0; k < kReelCards; ++k) {
        PowerUpItem& deco = PowerUpCardBuilder::Build(scene, reel, "reelCard", false);
        c.nonSelectableItems.push_back(&deco);
        part.items.push_back(&deco.object());
    }
    PowerUpItem& card = PowerUpCardBuilder::Build(scene, reel, "powerUpCard" + std::to_string(index), true);
    c.selectableItems[static_cast<size_t>(index)] = &card;
    LevelUpCanvasGauntlet* canvas = &c;
    // The lambda's reference is to the card component itself, not to a local of this function, so
    // it stays valid after the return.
    card.button->AddListener([canvas, &card] { canvas->ChooseCard(card); });
    // The choosable card goes in last, after the decorative ones, so it is the last entry of the
    // reel's list.
    part.items.push_back(&card.object());
    // Comes after the last push_back, so the list is complete when the starting offset is applied.
    part.SetOffset(0);
    return part;
}

// Builds the second phase of the level-up screen, one card with a claim and a decline. It fills
// phases[1] and leaves the offer hidden, so the first phase is what shows when the root is
// activated.
void BuildFreeOffer(eng::Scene& scene, eng::Object& root, LevelUpCanvasGauntlet& c) {
    eng::Object& offer = UiFactory::Node(scene, root, "freeOffer", {{0.5f, 0.5f}, {460, 640}, {}});
    eng::UiStyle::Panel(offer.AddComponent<eng::UiImage>());
    c.phases[1] = &offer;
    UiFactory::Text(scene, offer, "freeOfferTitle", "ONE MORE?", {{0.5f, 0.08f}, {420, 70}, {}}, 50);
    PowerUpItem& card = PowerUpCardBuilder::Build(scene, offer, "freeOfferCard", false);
    // Replaces the placement the card builder gave the card, which was made for a reel, with one
    // of 160 by 250 inside the offer.
    if (auto* rect = card.object().GetComponent<eng::RectTransform>()) rect->SetAnchored({0.5f, 0.4f}, {160, 250});
    c.phase1PowerUpItem = &card;
    c.phaseOneDescription = &UiFactory::Text(scene, offer, "freeOfferDescription", "", {{0.5f, 0.66f}, {420, 60}, {}}, 22);
    LevelUpCanvasGauntlet* canvas = &c;
    Button(scene, offer, "freeOfferClaimButton", "CLAIM ▶", {{0.5f, 0.8f}, {300, 90}, {}}, kVideoPurple,
           [canvas] { canvas->GetFreePowerUp(); });
    Button(scene, offer, "freeOfferNoThanksButton", "NO THANKS", {{0.5f, 0.93f}, {240, 64}, {}}, eng::UiStyle::kOrange,
           [canvas] { canvas->NoThanksClicked(); });
    offer.SetActive(false);
}

void BuildLevelUp(eng::Scene& scene, eng::Object& canvas) {
    eng::Object& root = UiFactory::Stretch(scene, canvas, "LevelUpCanvas");
    root.AddComponent<eng::UiPanel>();
    // The component lives on a scene object of its own, outside the root it shows and hides, so
    // deactivating the root does not deactivate the component.
    auto& c = scene.CreateObject("LevelUpCanvasGauntlet").AddComponent<LevelUpCanvasGauntlet>();
    c.parent = &root;
    c.backgroundImage = &UiFactory::Stretch(scene, root, "levelUpDimmer").AddComponent<eng::UiDimmer>();
    eng::Object& choice = UiFactory::Stretch(scene, root, "levelUpChoice");
    c.phases[0] = &choice;
    auto& title = UiFactory::Text(scene, choice, "levelUpTitle", "LEVEL UP!", {{0.5f, 0.1f}, {460, 90}, {}}, 64);
    title.color = eng::UiStyle::kGold;
    c.confettiBurst = &UiFactory::Text(scene, choice, "levelUpConfetti", "✦ ✧ ✦", {{0.5f, 0.16f}, {300, 40}, {}}, 30).object();
    // The machine: its body, the reels running through a window, and the
    // body's colour over and under the window, so the cards show only there.
    const UiFactory::Place body{{0.5f, kReelY}, {530, kMachineHeight}, {}};
    eng::UiStyle::Panel(UiFactory::Node(scene, choice, "slotMachineBody", body).AddComponent<eng::UiImage>());
    // The canvas and the slot machine point at each other, and both links are set before the reels
    // are built.
    auto& slots = scene.CreateObject("SlotMachineGauntlet").AddComponent<SlotMachineGauntlet>();
    slots.canvas = &c;
    c.slotMachine = &slots;
    for (int i = 0; i < 3; ++i) slots.parts.push_back(&BuildReel(scene, choice, c, i));
    // Height of a cover strip, ending 6 units short of the body's edge. If the window were 250
    // high, the band would be 530 - 250 = 280, halved and less 6, so 134; its centre would lie 192
    // from the middle and it would span 125 to 259 of the body's 265.
    const float band = (kMachineHeight - kWindowHeight) / 2 - 6;
    // Side -1 is the top, since y grows downwards. The covers must be made after the reels, or the
    // cards would be drawn over them.
    for (float side : {-1.0f, 1.0f}) {
        auto& cover = UiFactory::Image(scene, choice, side < 0 ? "reelCoverTop" : "reelCoverBottom",
                                       {{0.5f, kReelY}, {516, band}, {0, side * (kWindowHeight + band) / 2}}, eng::UiStyle::kPanel);
        cover.cornerRadius = 10;
    }
    // Lies 50 units below the window's lower edge, on the bottom cover, so it has to be made after
    // the covers.
    c.tapToKnowMore = &UiFactory::Text(scene, choice, "tapToKnowMore", "PICK ONE", {{0.5f, kReelY}, {300, 40}, {0, kWindowHeight / 2 + 50}}, 30).object();
    SlotMachineGauntlet* machine = &slots;
    slots.reRollButton = &Button(scene, choice, "reRollButton", "RE-ROLL ▶", {{0.5f, 0.8f}, {280, 84}, {}}, kVideoPurple,
                                 [machine] { machine->ReRoll(); });
    slots.reRollButton->object().SetActive(false);
    BuildFreeOffer(scene, root, c);
    // Hides the whole screen at the end; the choice and the free offer keep their own active flags
    // beneath it.
    root.SetActive(false);
}

}  // namespace

// The level-up screen is built last, so it comes after the XP bar, ability bar and collection on
// the shared canvas and is drawn over them.
void GauntletProgressBuilder::Build(eng::Scene& scene, eng::Object& controller) {
    controller.AddComponent<PlayerManagerGauntlet>();
    controller.AddComponent<XPManagerGauntlet>();
    controller.AddComponent<PowerUpEffectsGauntlet>();
    eng::Object& canvas = UiFactory::Canvas(scene, "GauntletProgressCanvas", kProgressOrder);
    BuildXPBar(scene, canvas);
    AbilityBarBuilder::Build(scene, canvas);
    PowerUpCollectionBuilder::Build(scene, canvas);
    BuildLevelUp(scene, canvas);
}
