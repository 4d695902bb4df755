/*
 * Builds the hidden modal screen, hangs an UnlockBladeScript on its root and fills the script's
 * pointers with the elements made here. It then connects the outside: the close button calls the
 * UIManager, and the GameManager's new-level signal opens the panel through the script. The
 * connections capture `ui` and `script` by reference, so both must live as long as those signals
 * can fire.
 */
#include "scenes/ui/UnlockBladePanelBuilder.h"

#include <string>

#include "content/SpinnerCatalog.h"
#include "scenes/ui/UiFactory.h"
#include "content/visuals/SpinnerIcon.h"
#include "foundation/ClickSound.h"
#include "main_mode/GameManager.h"
#include "main_mode/UIManager.h"
#include "main_mode/UnlockBladeScript.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {
constexpr eng::Color kDark = eng::Color::Rgb(0x141033, 220);

// An empty slot: no shape and a zero colour, so nothing is drawn until the slot is given content.
eng::UiImage& Picture(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place) {
    auto& img = UiFactory::Image(scene, parent, name, place, {0, 0, 0, 0});
    img.shape = eng::UiImage::Shape::None;
    img.raycastTarget = false;
    return img;
}

eng::UiText& Sign(eng::Scene& scene, eng::Object& parent, const char* name, const char* text, float x) {
    auto& t = UiFactory::Text(scene, parent, name, text, {{0.5f, 0}, {60, 60}, {x, 150}}, 52);
    // Text() has already applied the label style; the number style goes on top and takes the size
    // again.
    eng::UiStyle::Number(t, 52);
    return t;
}

// One stat row: label, value and its rise in green.
void StatRow(eng::Scene& scene, eng::Object& body, const char* label, float y, eng::UiText*& value, eng::UiText*& rise) {
    // Names derive from the label: "HP" gives "HPRow", "HPLabel", "HP" for the value and
    // "HPIncrease". Two rows with one label would share names.
    auto& row = UiFactory::Image(scene, body, (std::string(label) + "Row").c_str(), {{0.5f, 0}, {380, 56}, {0, y}}, kDark);
    row.cornerRadius = 28;
    row.outlineWidth = 3;
    row.raycastTarget = false;
    auto& name = UiFactory::Text(scene, row.object(), (std::string(label) + "Label").c_str(), label, {{0, 0.5f}, {90, 44}, {20, 0}}, 28);
    name.color = eng::UiStyle::kGold;
    auto& v = UiFactory::Text(scene, row.object(), label, "0", {{0.5f, 0.5f}, {120, 46}, {0, 0}}, 34);
    eng::UiStyle::Number(v, 34);
    auto& r = UiFactory::Text(scene, row.object(), (std::string(label) + "Increase").c_str(), "+0", {{1, 0.5f}, {110, 44}, {-18, 0}}, 30);
    eng::UiStyle::Number(r, 30);
    // Set after the style call, so the style can't overwrite the green.
    r.color = eng::UiStyle::kGreen;
    // Both parameters are references to pointers, so these lines fill the caller's script fields.
    value = &v;
    rise = &r;
}
}  // namespace

void UnlockBladePanelBuilder::Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui, GameManager& gm) {
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, "UnlockBladePanel", "UnlockBladeDimmer", {470, 620});
    // ModalPanel returns only the body. The script belongs on the root, the object that is
    // switched on and off.
    eng::Object& root = *body.parent();
    auto& script = root.AddComponent<UnlockBladeScript>();
    script.panel = &root;
    script.panelBody = &body;

    // Wider than the body, 500 against 470, so it overhangs by 15 pixels on each side; the
    // negative y lifts it towards the top edge.
    auto& banner = UiFactory::Image(scene, body, "UnlockBladeBanner", {{0.5f, 0}, {500, 90}, {0, -28}}, eng::UiStyle::kBlue);
    banner.outlineWidth = 4;
    banner.bevel = 8;
    banner.gloss = true;
    banner.raycastTarget = false;
    auto& title = UiFactory::Text(scene, banner.object(), "UnlockBladeTitle", "NEW SPINNER!", {{0.5f, 0.5f}, {480, 76}, {0, -4}}, 52);
    eng::UiStyle::Number(title, 52);

    script.smallSpinnerOne = &Picture(scene, body, "smallSpinnerOne", {{0.5f, 0}, {96, 96}, {-170, 130}});
    // Halfway between the two small pictures: (-170 - 50) / 2 = -110.
    Sign(scene, body, "unlockPlus", "+", -110);
    script.smallSpinnerTwo = &Picture(scene, body, "smallSpinnerTwo", {{0.5f, 0}, {96, 96}, {-50, 130}});
    Sign(scene, body, "unlockEquals", "=", 12);
    script.bigSpinner = &Picture(scene, body, "bigSpinner", {{0.5f, 0}, {170, 170}, {120, 90}});
    auto& level = UiFactory::Text(scene, body, "spinnerLevelText", "Level 2", {{0.5f, 0}, {300, 60}, {0, 280}}, 46);
    eng::UiStyle::Number(level, 46);
    level.color = eng::UiStyle::kGold;
    script.spinnerLevelText = &level;
    StatRow(scene, body, "HP", 350, script.HP, script.HPIncrease);
    // The rows are 56 high and 66 apart (350, 416), which leaves a gap of 10.
    StatRow(scene, body, "DMG", 416, script.DMG, script.DMGIncrease);

    eng::UiButton& close = UiFactory::Button(scene, body, "BladesPannelCloseButton", "AWESOME!", {{0.5f, 1}, {280, 92}, {0, -26}},
                                             eng::UiStyle::kGreen, 40);
    close.object().AddComponent<ClickSound>().Click = true;
    close.AddListener([&ui] { ui.BladesPannelCloseButtonPressed(); });

    // One icon for each player spinner, in catalogue order, so an index into bladeImages follows
    // that order.
    for (const SpinnerTemplate& t : SpinnerCatalog::Shipped().players()) script.bladeImages.push_back(SpinnerIcon::Of(t));
    ui.unlockBladeScript = &script;
    // The root is listed, not the body, because its active state tells whether the screen is open.
    ui.boardBlockingScreens.push_back(&root);
    // Subscribed here, so the signal is heard while the panel is still inactive. The level passed
    // along is dropped; EnablePanel gets no argument.
    gm.onNewSpinnerLevel.Add([&script](int) { script.EnablePanel(); });
}
