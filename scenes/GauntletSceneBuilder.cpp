#include "scenes/GauntletSceneBuilder.h"

#include "scenes/ui/UiFactory.h"
#include "foundation/ClickSound.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

void GauntletSceneBuilder::Build(eng::Scene& scene, int backScene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "GauntletCanvas", 0);
    auto& bg = UiFactory::Stretch(scene, canvas, "gauntletBackground").AddComponent<eng::UiImage>(eng::Color::Rgb(0x2a0f2f));
    bg.shape = eng::UiImage::Shape::Rect;
    auto& title = UiFactory::Text(scene, canvas, "gauntletTitle", "GAUNTLET", {{0.5f, 0.35f}, {480, 110}, {}}, 80);
    eng::UiStyle::Number(title, 80);
    UiFactory::Text(scene, canvas, "gauntletNotice", "The gauntlet opens soon", {{0.5f, 0.47f}, {480, 60}, {}}, 30);
    eng::UiButton& exit =
        UiFactory::Button(scene, canvas, "exitButton", "BACK", {{0.5f, 0.62f}, {260, 90}, {}}, eng::UiStyle::kOrange, 40);
    exit.object().AddComponent<ClickSound>().Close = true;
    exit.AddListener([backScene] { eng::Engine::Current().LoadScene(backScene); });
}
