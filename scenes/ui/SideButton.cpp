/*
 * Builds an edge button whose label and picture are separate children, and returns it without a
 * listener so that the caller can attach the action.
 */
#include "scenes/ui/SideButton.h"

#include "foundation/ClickSound.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

eng::UiButton& SideButton::Build(eng::Scene& scene, eng::Object& hud, const std::string& name, const std::string& label,
                                 float y, eng::Color face, Icons::Draw icon) {
    // Narrow and at the very edge, clear of the enemy line-up's outer slots.
    eng::UiButton& button = UiFactory::Button(scene, hud, name, "", {{0, 0}, {60, 60}, {4, y}}, face);
    auto& text = UiFactory::Text(scene, button.object(), name + "Label", label, {{0.5f, 1}, {80, 22}, {0, 20}}, 13);
    // Label and picture both ignore presses, so a tap on either one still reaches the button.
    text.raycastTarget = false;
    auto& picture = UiFactory::Image(scene, button.object(), name + "Icon", {{0.5f, 0.5f}, {38, 38}, {}}, face);
    // With no shape of its own, the image shows just what the icon callback paints.
    picture.shape = eng::UiImage::Shape::None;
    picture.raycastTarget = false;
    picture.customDraw = std::move(icon);
    button.object().AddComponent<ClickSound>();
    return button;
}
