/*
 * Builds three separate canvases for the banner strip, the app-open cover and the advert card.
 * They share one pattern: the controlling component sits on the canvas, the visible part is a
 * child that starts hidden, and the canvas is kept across scene loads. The component therefore
 * stays on an active object while its picture is off. Each component gets pointers to the parts it
 * changes.
 */
#include "scenes/ui/AdCardBuilder.h"

#include "scenes/ui/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "platform/services/AdNetworkStandIn.h"
#include "services/AdCardPresenter.h"
#include "services/AppOpenCoverView.h"
#include "services/BannerStripView.h"
#include "services/BannerWhiteSpaceHandler.h"

namespace {
// Above every screen of the game: the banner, the app-open cover over it,
// the advert card over both.
constexpr int kBannerCanvasOrder = BannerWhiteSpaceHandler::kBannerCanvasOrder;
// Kept between the banner's order and the card's 1000, so an advert card still draws over the
// cover.
constexpr int kCoverCanvasOrder = 990;
constexpr int kAdCanvasOrder = 1000;

void BuildBanner(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "BannerCanvas", kBannerCanvasOrder);
    auto& view = canvas.AddComponent<BannerStripView>();
    // Taken from the advert network class so that the drawn strip has the same height as the
    // banner that class reports.
    const float height = eng::AdNetworkStandIn::kBannerHeight;
    auto& strip = UiFactory::Image(scene, canvas, "bannerStrip", {{0.5f, 1}, {540, height}, {}}, eng::Color::Rgb(0xf4f1e8));
    strip.shape = eng::UiImage::Shape::Rect;
    auto& badge = UiFactory::Image(scene, strip.object(), "bannerBadge", {{0, 0.5f}, {6, height}, {}}, eng::UiStyle::kGold);
    badge.shape = eng::UiImage::Shape::Rect;
    view.label = &UiFactory::Text(scene, strip.object(), "bannerText", "", {{0.5f, 0.5f}, {500, height - 8}, {}}, 26);
    view.label->color = eng::Color::Rgb(0x1b1240);
    view.strip = &strip.object();
    // Hides the strip only; the view on the canvas keeps its pointer to it for showing it later.
    strip.object().SetActive(false);
    // Keeping the canvas keeps the strip and its texts too, as they are its children.
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}

void BuildAppOpenCover(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "AppOpenCoverCanvas", kCoverCanvasOrder);
    auto& view = canvas.AddComponent<AppOpenCoverView>();
    eng::Object& cover = UiFactory::Stretch(scene, canvas, "appOpenCover");
    cover.AddComponent<eng::UiPanel>();
    cover.AddComponent<eng::UiImage>(eng::Color::Rgb(0x1b1240)).shape = eng::UiImage::Shape::Rect;
    auto& title = UiFactory::Text(scene, cover, "appOpenCoverTitle", "SPINNERS", {{0.5f, 0.4f}, {480, 120}, {}}, 92);
    eng::UiStyle::Number(title, 92);
    title.color = eng::UiStyle::kGold;
    UiFactory::Text(scene, cover, "appOpenCoverText", "Welcome back!", {{0.5f, 0.62f}, {400, 60}, {}}, 30);
    // The view gets the stretched child and not the canvas, so the title and greeting appear and
    // vanish with it.
    view.cover = &cover;
    cover.SetActive(false);
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}

}  // namespace

// Meant for one call per run: every call makes three more kept canvases, which no scene load would
// remove.
void AdCardBuilder::Build(eng::Scene& scene) {
    BuildBanner(scene);
    BuildAppOpenCover(scene);
    eng::Object& canvas = UiFactory::Canvas(scene, "AdCanvas", kAdCanvasOrder);
    auto& presenter = canvas.AddComponent<AdCardPresenter>();
    eng::Object& card = UiFactory::Stretch(scene, canvas, "AdCard");
    card.AddComponent<eng::UiPanel>();
    // An alpha of 240 out of 255 leaves the game only faintly visible behind the card.
    card.AddComponent<eng::UiDimmer>(eng::Color::Rgb(0x05040c, 240));
    auto& face = UiFactory::Image(scene, card, "adFace", {{0.5f, 0.5f}, {460, 700}, {}}, eng::Color::Rgb(0x3a2a7a));
    eng::UiStyle::Panel(face);
    presenter.titleText = &UiFactory::Text(scene, face.object(), "adTitle", "ADVERT", {{0.5f, 0.3f}, {420, 160}, {}}, 44);
    presenter.countdownText = &UiFactory::Text(scene, face.object(), "adCountdown", "", {{0.5f, 0.6f}, {200, 120}, {}}, 96);
    eng::UiStyle::Number(*presenter.countdownText, 96);
    eng::UiButton& close =
        UiFactory::Button(scene, face.object(), "adCloseButton", "X", {{1, 0}, {76, 76}, {-16, 16}}, eng::UiStyle::kRed, 40);
    // The reference names the component on this canvas, not a local object, so it stays valid for
    // as long as the button does.
    close.AddListener([&presenter] { presenter.Close(); });
    // Handed over separately from the card, so the presenter can show or hide the close control
    // while the card stays up.
    presenter.closeButton = &close.object();
    presenter.card = &card;
    card.SetActive(false);
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}
