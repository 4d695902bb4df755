/*
 * Builds the notification toast on a canvas of its own and wires its panel and two texts into a
 * NotificationToast component. The canvas is then marked to survive scene loads, which is why the
 * toast does not hang under a screen's canvas.
 */
#include "scenes/ui/NotificationToastBuilder.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"
#include "services/NotificationToast.h"

namespace {
// Above the game's screens, below the advert card.
constexpr int kToastCanvasOrder = 900;
}

// Makes a new canvas on every call without looking for an earlier one, so one call is enough for
// the whole run.
void NotificationToastBuilder::Build(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "ToastCanvas", kToastCanvasOrder);
    auto& face = UiFactory::Image(scene, canvas, "NotificationToast", {{0.5f, 0}, {500, 120}, {0, 96}},
                                  eng::Color::Rgb(0x2b2060, 245));
    face.object().AddComponent<eng::UiPanel>();
    eng::UiStyle::Panel(face);
    // The component sits on the canvas, not on the face it holds as its panel. Both texts are
    // children of the face and start empty.
    auto& toast = canvas.AddComponent<NotificationToast>();
    toast.panel = &face.object();
    toast.titleText = &UiFactory::Text(scene, face.object(), "toastTitle", "", {{0.5f, 0.32f}, {470, 44}, {}}, 30);
    toast.titleText->color = eng::UiStyle::kGold;
    toast.bodyText = &UiFactory::Text(scene, face.object(), "toastBody", "", {{0.5f, 0.7f}, {470, 40}, {}}, 22);
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}
