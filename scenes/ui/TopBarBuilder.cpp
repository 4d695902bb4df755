/*
 * Lays out the top bar and gives UIManager pointers to the coin, gem and level texts, so it can
 * rewrite them without searching the scene. The two counters share one helper, and the settings
 * press goes straight to UIManager, which must outlive the button.
 */
#include "scenes/ui/TopBarBuilder.h"

#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"
#include "foundation/ClickSound.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {

// A dark pill with an icon on its left end and a number.
eng::UiText& CounterPill(eng::Scene& scene, eng::Object& parent, const std::string& name, float x, Icons::Draw icon) {
    auto& pill = UiFactory::Image(scene, parent, name + "Pill", {{0, 0}, {170, 56}, {x, 22}}, eng::Color::Rgb(0x141033, 210));
    // Half of the 56 height, so both ends are full half circles.
    pill.cornerRadius = 28;
    pill.outlineWidth = 3;
    // At 64 the icon is taller than the pill and stands out by 4 above and below, and by 10 on the
    // left. The number is shifted 22 right to make room.
    auto& iconImage = UiFactory::Image(scene, pill.object(), name + "Icon", {{0, 0.5f}, {64, 64}, {-10, 0}}, {0, 0, 0, 0});
    iconImage.shape = eng::UiImage::Shape::None;
    iconImage.customDraw = std::move(icon);
    auto& text = UiFactory::Text(scene, pill.object(), name + "Text", "0", {{0.5f, 0.5f}, {110, 50}, {22, 0}}, 34);
    eng::UiStyle::Number(text, 34);
    return text;
}

}  // namespace

void TopBarBuilder::Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui) {
    eng::Object& bar = UiFactory::Node(scene, safeArea, "TopBar", {{0.5f, 0}, {540, 170}, {}});
    ui.coinText = &CounterPill(scene, bar, "coin", 24, Icons::Coin());
    // The gem pill starts 190 after the coin pill; with a width of 170 that leaves a gap of 20.
    ui.gemText = &CounterPill(scene, bar, "gem", 214, Icons::Gem());
    auto& level = UiFactory::Text(scene, bar, "levelText", "LEVEL 1", {{0.5f, 0}, {300, 64}, {0, 98}}, 48);
    eng::UiStyle::Number(level, 48);
    ui.levelText = &level;
    eng::UiButton& settings =
        UiFactory::Button(scene, bar, "SettingButton", "", {{1, 0}, {72, 72}, {-20, 16}}, eng::UiStyle::kBlue);
    // The button's own object already carries an image, so the gear is painted through that one
    // and no child is needed that could take the press.
    settings.object().GetComponent<eng::UiImage>()->customDraw = Icons::Gear();
    settings.object().AddComponent<ClickSound>().Click = true;
    settings.AddListener([&ui] { ui.SettingButtonPressed(); });
}
