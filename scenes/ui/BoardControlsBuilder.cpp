/*
 * Lays out the buy, buy-by-video and fight buttons in a bar at the bottom of the safe area.
 * Presses go straight to the GameManager, while the UIManager receives pointers to the buttons,
 * pictures and texts so it can update them. The two buy buttons occupy the same rectangle, so they
 * are alternatives and not neighbours. The last step fills the UIManager's list of spinner
 * pictures.
 */
#include "scenes/ui/BoardControlsBuilder.h"

#include "content/SpinnerCatalog.h"
#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"
#include "content/visuals/SpinnerIcon.h"
#include "foundation/ClickSound.h"
#include "main_mode/GameManager.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {

// With a width of 236 and centres 128 from the middle, each button spans 10 to 246 pixels on its
// side. That leaves a gap of 20 between them and fits the bar's half width of 270.
constexpr eng::Vec2 kButtonSize{236, 128};
constexpr float kButtonX = 128;      // centre distance from the screen's middle
constexpr float kBottomMargin = 54;  // reference pixels above the safe area's bottom
const eng::Color kVideoPurple = eng::Color::Rgb(0x8b5cf6);

// An image with no shape and a transparent colour, which serves as a frame for a picture drawn
// through customDraw, the way the coin icon below is.
eng::UiImage& Picture(eng::Scene& scene, eng::Object& parent, const char* name) {
    auto& img = UiFactory::Image(scene, parent, name, {{0, 0.5f}, {96, 96}, {10, -6}}, {0, 0, 0, 0});
    img.shape = eng::UiImage::Shape::None;
    return img;
}

void BuildSpawn(eng::Scene& scene, eng::Object& bar, UIManager& ui, GameManager& gm) {
    eng::UiButton& spawn = UiFactory::Button(scene, bar, "Spawn", "", {{0.5f, 1}, kButtonSize, {-kButtonX, 0}},
                                             eng::UiStyle::kGreen);
    spawn.object().AddComponent<ClickSound>().Click = true;
    spawn.AddListener([&gm] { gm.SpawnChar(); });
    // Neither this button nor the video button in the same place is hidden here; their visibility
    // is controlled through the pointers in the UIManager.
    ui.Spawn = &spawn;
    ui.SpawnBladeImg = &Picture(scene, spawn.object(), "SpawnBladeImg");
    auto& label = UiFactory::Text(scene, spawn.object(), "SpawnLabel", "BUY", {{1, 0}, {120, 44}, {-14, 14}}, 34);
    eng::UiStyle::Number(label, 34);
    auto& coin = UiFactory::Image(scene, spawn.object(), "SpawnCoinIcon", {{1, 1}, {36, 36}, {-110, -24}}, {0, 0, 0, 0});
    coin.shape = eng::UiImage::Shape::None;
    coin.customDraw = Icons::Coin();
    // The text is only a starting value; the stored pointer lets the UIManager replace it with the
    // actual price.
    auto& price = UiFactory::Text(scene, spawn.object(), "spawnCostText", "15K", {{1, 1}, {100, 44}, {-4, -20}}, 32);
    eng::UiStyle::Number(price, 32);
    price.color = eng::UiStyle::kGold;
    ui.spawnCostText = &price;
}

void BuildSpawnRV(eng::Scene& scene, eng::Object& bar, UIManager& ui, GameManager& gm) {
    eng::UiButton& rv =
        UiFactory::Button(scene, bar, "SpawnRV", "", {{0.5f, 1}, kButtonSize, {-kButtonX, 0}}, kVideoPurple);
    rv.object().AddComponent<ClickSound>().Click = true;
    rv.AddListener([&gm] { gm.SpawnCharRV(); });
    ui.SpawnRV = &rv;
    ui.SpawnBladeRewardImg = &Picture(scene, rv.object(), "SpawnBladeRewardImg");
    auto& label = UiFactory::Text(scene, rv.object(), "SpawnRVLabel", "FREE", {{1, 0}, {120, 44}, {-14, 14}}, 34);
    eng::UiStyle::Number(label, 34);
    auto& ad = UiFactory::Text(scene, rv.object(), "SpawnRVAdText", "▶ AD", {{1, 1}, {110, 40}, {-14, -22}}, 28);
    ad.color = eng::Color::Rgb(0xfef3c7);
    auto& slider = UiFactory::Node(scene, rv.object(), "spawnRVSlider", {{0.5f, 1}, {200, 16}, {0, -8}})
                       .AddComponent<eng::UiSlider>();
    eng::UiStyle::Bar(slider, eng::UiStyle::kGold);
    // The slider only displays progress. Since it lies on the button, it must let touches through
    // or it would take presses meant for the button.
    slider.raycastTarget = false;
    slider.object().SetActive(false);
    ui.spawnRVSlider = &slider;
    // A child of the bar and not of the button, so it can show even while the button is hidden.
    // Offsets count upwards as negative here: -128 - 16 = -144 puts the notice 16 pixels above the
    // button.
    auto& notice = UiFactory::Text(scene, bar, "spawnRVNoInternetText", "No video available.\nCheck your connection!",
                                   {{0.5f, 1}, {320, 70}, {-60, -kButtonSize.y - 16}}, 26);
    notice.color = eng::Color::Rgb(0xfecaca);
    notice.object().SetActive(false);
    ui.spawnRVNoInternetText = &notice;
}

// The fight button starts the fight (its idle shake stays with UIManager).
void BuildFight(eng::Scene& scene, eng::Object& bar, UIManager& ui, GameManager& gm) {
    eng::UiButton& fight = UiFactory::Button(scene, bar, "fightButton", "FIGHT!", {{0.5f, 1}, kButtonSize, {kButtonX, 0}},
                                             eng::UiStyle::kOrange, 46);
    fight.object().AddComponent<ClickSound>().Click = true;
    fight.AddListener([&gm] { gm.StartFight(); });
    ui.fightButton = &fight;
}

}  // namespace

void BoardControlsBuilder::Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui, GameManager& gm) {
    // The bar's bottom edge is the common base for all the buttons, so changing kBottomMargin
    // moves them together.
    eng::Object& bar = UiFactory::Node(scene, safeArea, "BoardControls", {{0.5f, 1}, {540, 200}, {0, -kBottomMargin}});
    BuildSpawn(scene, bar, ui, gm);
    BuildSpawnRV(scene, bar, ui, gm);
    BuildFight(scene, bar, ui, gm);
    // Appends one picture per player template in catalog order, so an index into this list is also
    // the index of the template.
    for (const SpinnerTemplate& t : SpinnerCatalog::Shipped().players()) ui.PlayerBladeSprite.push_back(SpinnerIcon::Of(t));
}
