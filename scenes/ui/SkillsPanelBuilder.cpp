/*
 * Builds a hidden panel with one card per entry of kSkillOrder, and a SkillCaster that lists the
 * cards. Each card stacks an unlocked and a locked group inside one button, and its SkillCard
 * component holds pointers to both. A tap goes to SkillCard::ClickOnItem, and the card's onCast
 * hook leads on to SkillCaster::CastSkill.
 */
#include "scenes/ui/SkillsPanelBuilder.h"

#include <string>

#include "content/SkillCatalog.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillCaster.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/SkillIcons.h"
#include "scenes/ui/UiFactory.h"

namespace {

constexpr eng::Vec2 kCardSize{132, 160};
// The distance between card centres, not the space between cards: at 132 wide, neighbours are 18
// apart.
constexpr float kCardGap = 150;

eng::UiImage& Deco(eng::Scene& scene, eng::Object& parent, const std::string& name, const UiFactory::Place& place,
                   eng::Color color) {
    auto& img = UiFactory::Image(scene, parent, name, place, color);
    img.raycastTarget = false;
    return img;
}

SkillCard& Card(eng::Scene& scene, eng::Object& panel, SkillTypes type, float x, SkillCaster& caster) {
    // The base for the names of the card's parts: "freeze" gives "freezeCard", then
    // "freezeCardGlow" and so on. Other code may look objects up by these names, so keep the
    // pattern.
    const std::string name = std::string(SkillName(type)) + "Card";
    // A sibling of the button, not its child. It is 22 larger each way and sits 11 lower from the
    // same bottom anchor, which leaves an even rim of 11 around the card.
    auto& highlight = Deco(scene, panel, name + "Glow", {{0.5f, 1}, kCardSize + eng::Vec2{22, 22}, {x, 11}},
                           eng::Color::Rgb(0xfde047, 200));
    highlight.cornerRadius = 26;
    eng::UiButton& button = UiFactory::Button(scene, panel, name, "", {{0.5f, 1}, kCardSize, {x, 0}}, SkillIcons::CardColor(type));
    auto& card = button.object().AddComponent<SkillCard>();
    card.skillCardButon = &button;
    card.highlight = &highlight.object();
    // Holds what an unlocked card shows, so one switch of this object shows or hides icon, name
    // and cover together.
    eng::Object& open = UiFactory::Stretch(scene, button.object(), name + "Unlocked");
    auto& icon = Deco(scene, open, name + "Icon", {{0.5f, 0}, {84, 84}, {0, 16}}, {0, 0, 0, 0});
    icon.shape = eng::UiImage::Shape::None;
    icon.customDraw = SkillIcons::Of(type);
    auto& label = UiFactory::Text(scene, open, name + "Name", SkillName(type), {{0.5f, 1}, {120, 36}, {0, -14}}, 26);
    eng::UiStyle::Number(label, 26);
    // The dark cover is the missing charge: it drains from the top as hits land.
    auto& cover = Deco(scene, open, name + "Fill", {{0.5f, 0.5f}, kCardSize - eng::Vec2{8, 8}, {}}, eng::Color::Rgb(0x0f172a, 170));
    // Vertical fill lets a fraction of the cover be painted; the card keeps the pointer to change
    // it.
    cover.fill = eng::UiImage::Fill::Vertical;
    card.fillImage = &cover;
    card.unlockedGroup = &open;
    eng::Object& shut = UiFactory::Stretch(scene, button.object(), name + "Locked");
    Deco(scene, shut, name + "LockedFace", {{0.5f, 0.5f}, kCardSize - eng::Vec2{8, 8}, {}}, eng::Color::Rgb(0x334155, 235));
    auto& lock = Deco(scene, shut, name + "Lock", {{0.5f, 0}, {70, 70}, {0, 20}}, {0, 0, 0, 0});
    lock.shape = eng::UiImage::Shape::None;
    lock.customDraw = SkillIcons::Lock();
    // The card keeps a pointer to this text, so the level written here can be replaced.
    auto& text = UiFactory::Text(scene, shut, name + "LockedText", "Reach Lvl 6", {{0.5f, 1}, {124, 44}, {0, -14}}, 22);
    card.lockedText = &text;
    card.lockedGroup = &shut;
    // The caster is captured by reference and must outlive the card's hook.
    card.onCast = [&caster](SkillCard& c) { caster.CastSkill(c); };
    button.AddListener([&card] { card.ClickOnItem(); });
    return card;
}

}  // namespace

SkillCaster& SkillsPanelBuilder::Build(eng::Scene& scene, eng::Object& safeArea) {
    // The caster sits on its own object because the panel is switched off below; on the panel it
    // would be switched off too.
    eng::Object& holder = scene.CreateObject("SkillCasterHolder");
    auto& caster = holder.AddComponent<SkillCaster>();
    eng::Object& panel = UiFactory::Node(scene, safeArea, "SkillCaster", {{0.5f, 1}, {520, 190}, {0, -40}});
    panel.AddComponent<eng::UiPanel>();
    // Three cards land at -150, 0 and 150, centred in the panel. The start is fixed, so a fourth
    // would be centred at 300, beyond the panel's half width of 260.
    float x = -kCardGap;
    for (SkillTypes type : kSkillOrder) {
        caster.skillCards.push_back(&Card(scene, panel, type, x, caster));
        x += kCardGap;
    }
    caster.panel = &panel;
    // Starts hidden; the caster has the pointer it needs to show it.
    panel.SetActive(false);
    return caster;
}
