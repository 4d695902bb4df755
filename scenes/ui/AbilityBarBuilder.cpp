/*
 * Builds three ability cards in a row and registers them with the AbilityCaster, which sits on a
 * holder above the bar. Each card carries an AbilityItem that receives pointers to its glow,
 * button, texts, cover and its locked and unlocked groups. The builder leaves the texts empty and
 * only sets the starting visibility.
 */
#include "scenes/ui/AbilityBarBuilder.h"

#include <string>

#include "gauntlet/AbilityCaster.h"
#include "gauntlet/AbilityItem.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

namespace {

// The index here is also the card's position in the row and its place in the caster's items.
const char* const kCardNames[] = {"freezeAbilityCard", "healAbilityCard", "frenzyAbilityCard"};
const eng::Color kFace = eng::Color::Rgb(0x2e2550);
const eng::Color kCover = eng::Color::Rgb(0x0b0920, 190);
const eng::Color kGlow = eng::Color::Rgb(0xfde047, 200);
constexpr float kCardW = 140, kCardH = 150;

AbilityItem& Card(eng::Scene& scene, eng::Object& bar, int i) {
    const std::string name = kCardNames[i];
    // Centres the row on the middle card: with a step of 140 + 16 = 156, the three cards sit at
    // -156, 0 and 156.
    const float x = (static_cast<float>(i) - 1) * (kCardW + 16);
    // A sibling made before the card, so the card is drawn over it and only a rim of 9 pixels
    // shows on each side.
    auto& glow = UiFactory::Image(scene, bar, name + "Glow", {{0.5f, 0.5f}, {kCardW + 18, kCardH + 18}, {x, 0}}, kGlow);
    glow.cornerRadius = 26;
    eng::Object& card = UiFactory::Node(scene, bar, name, {{0.5f, 0.5f}, {kCardW, kCardH}, {x, 0}});
    auto& face = card.AddComponent<eng::UiImage>(kFace);
    face.cornerRadius = 20;
    face.outlineWidth = 4;
    face.bevel = 6;
    auto& item = card.AddComponent<AbilityItem>();
    item.highlight = &glow.object();
    glow.object().SetActive(false);
    item.button = &card.AddComponent<eng::UiButton>();
    AbilityItem* it = &item;
    // The item sits on the same object as the button, so the pointer lasts as long as the
    // listener.
    item.button->AddListener([it] { it->ClickOnItem(); });
    eng::Object& on = UiFactory::Stretch(scene, card, name + "Unlocked");
    item.unlocked = &on;
    auto& disc = UiFactory::Image(scene, on, name + "Icon", {{0.5f, 0.36f}, {70, 70}, {}}, eng::UiStyle::kBlue);
    disc.shape = eng::UiImage::Shape::Circle;
    disc.outlineWidth = 4;
    disc.gloss = true;
    item.cardIcon = &disc;
    item.cardGlyph = &UiFactory::Text(scene, disc.object(), name + "Glyph", "", {{0.5f, 0.5f}, {60, 60}, {}}, 40);
    item.cardName = &UiFactory::Text(scene, on, name + "Name", "", {{0.5f, 0.74f}, {kCardW - 10, 28}, {}}, 20);
    item.levelText = &UiFactory::Text(scene, on, name + "Level", "", {{0.5f, 0.9f}, {kCardW - 10, 22}, {}}, 16);
    // Made after the unlocked group so that it lies over the icon and texts. It starts full, and
    // lowering fillAmount uncovers the card vertically.
    auto& cover = UiFactory::Image(scene, card, name + "Cover", {{0.5f, 0.5f}, {kCardW, kCardH}, {}}, kCover);
    cover.cornerRadius = 20;
    cover.fill = eng::UiImage::Fill::Vertical;
    cover.fillAmount = 1;
    item.fillImage = &cover;
    eng::Object& off = UiFactory::Stretch(scene, card, name + "Locked");
    item.locked = &off;
    item.lockedText = &UiFactory::Text(scene, off, name + "LockedText", "", {{0.5f, 0.5f}, {kCardW - 10, 40}, {}}, 22);
    off.SetActive(false);
    return item;
}

}  // namespace

void AbilityBarBuilder::Build(eng::Scene& scene, eng::Object& canvas) {
    eng::Object& holder = UiFactory::Stretch(scene, canvas, "AbilityCasterHolder");
    auto& caster = holder.AddComponent<AbilityCaster>();
    eng::Object& bar = UiFactory::Node(scene, holder, "AbilityCaster", {{0.5f, 0.9f}, {480, 170}, {}});
    caster.parent = &bar;
    // The count must match kCardNames; a fourth card would read past the end of that array.
    for (int i = 0; i < 3; ++i) caster.items[static_cast<size_t>(i)] = &Card(scene, bar, i);
    // Hides the bar but not the holder, so the caster's own object stays active while the cards
    // are out of sight.
    bar.SetActive(false);
}
