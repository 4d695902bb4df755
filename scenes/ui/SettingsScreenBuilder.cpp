/*
 * Builds the settings modal in one pass: two switch rows, a close button and a tap catcher on the
 * dimmer, wired to one SettingPanel component on the modal's root. The rows come first because
 * SwitchRow returns the on and off objects that the panel then stores. Presses go from each button
 * to a method of the panel, while the row icons read their GameSettings switch directly when they
 * are painted.
 */
#include "scenes/ui/SettingsScreenBuilder.h"

#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"
#include "foundation/ClickSound.h"
#include "foundation/SettingPanel.h"
#include "foundation/settings/GameSettings.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {

// The two faces of one switch, owned by the scene; these are plain pointers passed on to
// SettingPanel.
struct SwitchForms {
    eng::Object* on;
    eng::Object* off;
};

// A row: icon, label and a pill switch whose two forms are children.
SwitchForms SwitchRow(eng::Scene& scene, eng::Object& body, const std::string& name, const std::string& label,
                      float y, Icons::Draw (*icon)(bool), const SwitchSetting& setting) {
    auto& iconImage = UiFactory::Image(scene, body, name + "Icon", {{0.075f, 0}, {64, 64}, {0, y}}, eng::UiStyle::kBlue);
    // The setting is captured by reference and read at every paint, so it must outlive the image;
    // pass a lasting switch, not a temporary.
    iconImage.shape = eng::UiImage::Shape::Circle;
    // The icon shows the switch as it stands: crossed out while off.
    iconImage.customDraw = [icon, &setting](eng::Painter& p, eng::Rect r) { icon(!setting.IsOn())(p, r); };
    auto& text = UiFactory::Text(scene, body, name + "Label", label, {{0.4f, 0}, {190, 60}, {0, y}}, 27);
    text.alignment = {eng::HAlign::Left, eng::VAlign::Middle};
    eng::UiButton& button = UiFactory::Button(scene, body, name, "", {{0.95f, 0}, {124, 62}, {0, y}}, eng::UiStyle::kPanel);
    // Both forms fill the same area of the button, inset by 4. Neither is chosen here:
    // SettingPanel receives both and its fields decide which is which.
    auto form = [&](const std::string& formName, const char* text, eng::Color c) {
        eng::Object& o = UiFactory::Stretch(scene, button.object(), formName, 4);
        eng::UiStyle::Button(o.AddComponent<eng::UiImage>(c), c);
        // The form covers the button, so it must let presses through to the listener beneath.
        o.GetComponent<eng::UiImage>()->raycastTarget = false;
        auto& t = UiFactory::Stretch(scene, o, formName + "Text").AddComponent<eng::UiText>(text);
        eng::UiStyle::Label(t, 28);
        return &o;
    };
    return {form(name + "On", "ON", eng::UiStyle::kGreen), form(name + "Off", "OFF", eng::Color::Rgb(0x8a8aa0))};
}

}  // namespace

SettingPanel& SettingsScreenBuilder::Build(eng::Scene& scene, eng::Object& canvas) {
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, "SettingPanel", "dimmedImage", {440, 420});
    // ModalPanel returns the inner body; its parent holds the dimmer as well, so the component and
    // the show/hide target belong there.
    eng::Object& root = *body.parent();
    auto& title = UiFactory::Text(scene, body, "settingsTitle", "SETTINGS", {{0.5f, 0}, {300, 70}, {0, 70}}, 44);
    eng::UiStyle::Number(title, 46);
    const SwitchForms sound = SwitchRow(scene, body, "soundSlider", "SOUND", 160, &Icons::Speaker, GameSettings::Sound);
    const SwitchForms haptic =
        SwitchRow(scene, body, "hapticSlider", "VIBRATION", 250, &Icons::Vibration, GameSettings::Vibration);

    auto& panel = root.AddComponent<SettingPanel>();
    panel.soundSliderOn = sound.on;
    panel.soundSliderOff = sound.off;
    panel.hapticSliderOn = haptic.on;
    panel.hapticSliderOff = haptic.off;
    panel.dimmedImage = root.FindChild("dimmedImage", false);
    panel.panel = &root;
    // The dimmer lives inside the panel's root, so it shows and hides with it.
    panel.isDimmed = false;

    // The names must match those given to SwitchRow above, since the lookup result is used without
    // a check.
    body.FindChild("soundSlider")->GetComponent<eng::UiButton>()->AddListener([&panel] { panel.ToogleSound(); });
    body.FindChild("hapticSlider")->GetComponent<eng::UiButton>()->AddListener([&panel] { panel.ToogleVibration(); });
    eng::UiButton& close =
        UiFactory::Button(scene, body, "SettingCloseButton", "X", {{1.0f, 0}, {64, 64}, {-14, 14}}, eng::UiStyle::kRed, 34);
    close.object().AddComponent<ClickSound>().Close = true;
    close.AddListener([&panel] { panel.DisablePanel(); });
    // A tap on the dimmed board around the panel closes it too. The catcher
    // draws nothing and sits under the panel's body.
    eng::Object& dimmer = *root.FindChild("dimmedImage", false);
    // Stretched over the dimmer as its child, so it covers the same area and goes away with it.
    eng::Object& outside = UiFactory::Stretch(scene, dimmer, "SettingOutside");
    outside.AddComponent<eng::UiButton>().AddListener([&panel] { panel.DisablePanel(); });
    return panel;
}
