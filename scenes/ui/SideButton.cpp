#include "scenes/ui/SideButton.h"

#include "foundation/ClickSound.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

eng::UiButton& SideButton::Build(eng::Scene& scene, eng::Object& hud, const std::string& name, const std::string& label,
                                 float y, eng::Color face, Icons::Draw icon) {
    eng::UiButton& button = UiFactory::Button(scene, hud, name, "", {{0, 0}, {72, 72}, {12, y}}, face);
    auto& text = UiFactory::Text(scene, button.object(), name + "Label", label, {{0.5f, 1}, {92, 24}, {0, 22}}, 15);
    text.raycastTarget = false;
    auto& picture = UiFactory::Image(scene, button.object(), name + "Icon", {{0.5f, 0.5f}, {44, 44}, {}}, face);
    picture.shape = eng::UiImage::Shape::None;
    picture.raycastTarget = false;
    picture.customDraw = std::move(icon);
    button.object().AddComponent<ClickSound>();
    return button;
}
