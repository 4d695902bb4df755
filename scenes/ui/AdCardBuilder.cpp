#include "scenes/ui/AdCardBuilder.h"

#include "scenes/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "services/AdCardPresenter.h"

namespace {
// Above every screen of the game.
constexpr int kAdCanvasOrder = 1000;
}

void AdCardBuilder::Build(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "AdCanvas", kAdCanvasOrder);
    auto& presenter = canvas.AddComponent<AdCardPresenter>();
    eng::Object& card = UiFactory::Stretch(scene, canvas, "AdCard");
    card.AddComponent<eng::UiPanel>();
    card.AddComponent<eng::UiDimmer>(eng::Color::Rgb(0x05040c, 240));
    auto& face = UiFactory::Image(scene, card, "adFace", {{0.5f, 0.5f}, {460, 700}, {}}, eng::Color::Rgb(0x3a2a7a));
    eng::UiStyle::Panel(face);
    presenter.titleText = &UiFactory::Text(scene, face.object(), "adTitle", "ADVERT", {{0.5f, 0.3f}, {420, 160}, {}}, 44);
    presenter.countdownText = &UiFactory::Text(scene, face.object(), "adCountdown", "", {{0.5f, 0.6f}, {200, 120}, {}}, 96);
    eng::UiStyle::Number(*presenter.countdownText, 96);
    eng::UiButton& close =
        UiFactory::Button(scene, face.object(), "adCloseButton", "X", {{1, 0}, {76, 76}, {-16, 16}}, eng::UiStyle::kRed, 40);
    close.AddListener([&presenter] { presenter.Close(); });
    presenter.closeButton = &close.object();
    presenter.card = &card;
    card.SetActive(false);
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}
