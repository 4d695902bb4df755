/*
 * Builds the gauntlet's collection screen: an open button, a modal panel with a card grid, and a
 * details view on top. The PowerUpCollection component sits on the holder, outside the panel it
 * opens and closes, and the buttons call its methods. Cards are not created here but through the
 * makeCard callback, which hands an index to Card and returns the wired card.
 */
#include "scenes/ui/PowerUpCollectionBuilder.h"

#include <string>

#include "foundation/ClickSound.h"
#include "gauntlet/PowerUpCollection.h"
#include "gauntlet/PowerUpCollectionCard.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

namespace {

constexpr int kColumns = 4;
// Four columns take 4 * 104 + 3 * 8 = 440 units, which fits the 460 wide grid. Four rows take 512
// of its 520.
constexpr float kCardW = 104, kCardH = 122, kGap = 8;
const eng::Color kFace = eng::Color::Rgb(0x3b2f6b);
const eng::Color kLocked = eng::Color::Rgb(0x241d40);

// Wraps the factory's button so that the text buttons of this screen share a label size and a
// click sound.
eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const char* name, const char* label,
                      const UiFactory::Place& place, eng::Color face, std::function<void()> onClick) {
    eng::UiButton& b = UiFactory::Button(scene, parent, name, label, place, face, 28);
    b.object().AddComponent<ClickSound>().Click = true;
    b.AddListener(std::move(onClick));
    return b;
}

// Builds the card for place i, counted from zero. Its unlocked and locked faces are both left
// active, so one must be switched off when the card is filled.
PowerUpCollectionCard& Card(eng::Scene& scene, eng::Object& grid, int i) {
    const std::string name = "powerUpCollectionCard" + std::to_string(i);
    // Columns are centred on the grid: i = 0 gives -1.5 * 112 = -168 and i = 3 gives 168.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * (kCardW + kGap);
    // Integer division picks the row, so cards 0 to 3 get y = 0 and card 5 gets 130.
    const float y = static_cast<float>(i / kColumns) * (kCardH + kGap);
    eng::Object& o = UiFactory::Node(scene, grid, name, {{0.5f, 0}, {kCardW, kCardH}, {x, y + kCardH / 2}});
    auto& face = o.AddComponent<eng::UiImage>(kFace);
    face.cornerRadius = 14;
    face.outlineWidth = 3;
    auto& card = o.AddComponent<PowerUpCollectionCard>();
    card.viewButton = &o.AddComponent<eng::UiButton>();
    // The listener holds a pointer to the component, which lives on the same object as the button.
    PowerUpCollectionCard* c = &card;
    card.viewButton->AddListener([c] { c->ViewClicked(); });
    eng::Object& on = UiFactory::Stretch(scene, o, name + "Face");
    card.unLocked = &on;
    auto& disc = UiFactory::Image(scene, on, name + "Icon", {{0.5f, 0.32f}, {52, 52}, {}}, eng::UiStyle::kGold);
    disc.shape = eng::UiImage::Shape::Circle;
    disc.outlineWidth = 3;
    card.icon = &disc;
    card.glyph = &UiFactory::Text(scene, disc.object(), name + "Glyph", "", {{0.5f, 0.5f}, {46, 46}, {}}, 30);
    card.cardName = &UiFactory::Text(scene, on, name + "Name", "", {{0.5f, 0.68f}, {kCardW - 8, 24}, {}}, 15);
    for (int s = 0; s < PowerUpCollectionCard::kStars; ++s) {
        auto& star = UiFactory::Image(scene, on, name + "Star" + std::to_string(s),
                                      {{0.5f, 0.86f}, {14, 14}, {-20.0f + 20.0f * static_cast<float>(s), 0}}, eng::UiStyle::kGold);
        star.shape = eng::UiImage::Shape::Circle;
        card.starts[static_cast<size_t>(s)] = &star.object();
    }
    // Shares its place with the stars; a card is meant to show one or the other.
    card.oneTimeEffect = &UiFactory::Text(scene, on, name + "OneTime", "ONE-TIME", {{0.5f, 0.86f}, {kCardW - 8, 20}, {}}, 13).object();
    eng::Object& off = UiFactory::Stretch(scene, o, name + "Locked");
    auto& shade = off.AddComponent<eng::UiImage>(kLocked);
    shade.cornerRadius = 14;
    // The shade covers the whole card, so it must let touches through to the card's button.
    shade.raycastTarget = false;
    UiFactory::Text(scene, off, name + "LockedMark", "?", {{0.5f, 0.5f}, {60, 60}, {}}, 44);
    card.locked = &off;
    return card;
}

}  // namespace

void PowerUpCollectionBuilder::Build(eng::Scene& scene, eng::Object& canvas) {
    eng::Object& holder = UiFactory::Stretch(scene, canvas, "PowerUpCollectionHolder");
    auto& c = holder.AddComponent<PowerUpCollection>();
    PowerUpCollection* collection = &c;
    c.openButton = &Button(scene, holder, "PowerUpCollectionButton", "★", {{0.92f, 0.2f}, {64, 64}, {}}, eng::UiStyle::kBlue,
                           [collection] { collection->EnableCanvas(); }).object();
    eng::Object& body = UiFactory::ModalPanel(scene, holder, "PowerUpCollectionPanel", "powerUpCollectionDimmer", {480, 760});
    // The parent of the body is the root of the modal panel, so the panel is switched as a whole.
    c.parent = body.parent();
    UiFactory::Text(scene, body, "powerUpCollectionTitle", "POWER-UPS", {{0.5f, 0.06f}, {420, 70}, {}}, 48);
    eng::Object& grid = UiFactory::Node(scene, body, "powerUpCollectionGrid", {{0.5f, 0.5f}, {460, 520}, {0, -30}});
    c.gridParent = &grid;
    eng::Object* gridObject = &grid;
    eng::Scene* s = &scene;
    // Runs after Build has returned, so it captures pointers to the scene and the grid, not local
    // names. Both must still exist when a card is made, and using an index twice would stack two
    // cards on one place.
    c.makeCard = [s, gridObject](int i) -> PowerUpCollectionCard& { return Card(*s, *gridObject, i); };
    c.unlockMoreSpinnersText = &UiFactory::Text(scene, body, "unlockMoreSpinnersText", "LEVEL UP TO EARN POWER-UPS",
                                                {{0.5f, 0.5f}, {420, 50}, {}}, 26).object();
    Button(scene, body, "powerUpCollectionCloseButton", "CLOSE", {{0.5f, 0.945f}, {220, 64}, {}}, eng::UiStyle::kOrange,
           [collection] { collection->DisableCanvas(); });
    // Created after the grid, so it lies over the cards, including those added to the grid later.
    eng::Object& info = UiFactory::Node(scene, body, "PowerUpInfoPanel", {{0.5f, 0.5f}, {420, 300}, {}});
    eng::UiStyle::Panel(info.AddComponent<eng::UiImage>());
    c.powerUpInfoPanelGauntlet = &info;
    c.infoHeader = &UiFactory::Text(scene, info, "powerUpInfoHeader", "", {{0.5f, 0.16f}, {380, 50}, {}}, 36);
    c.infoDescription = &UiFactory::Text(scene, info, "powerUpInfoDescription", "", {{0.5f, 0.5f}, {380, 120}, {}}, 22);
    Button(scene, info, "powerUpInfoCloseButton", "OK", {{0.5f, 0.85f}, {160, 64}, {}}, eng::UiStyle::kGreen,
           [collection] { collection->DisablePanel(); });
    // The details stay hidden until a card is viewed.
    info.SetActive(false);
}
