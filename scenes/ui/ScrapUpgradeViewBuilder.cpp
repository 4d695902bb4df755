/*
 * Builds the full-screen view where scrap is spent on a new spinner. ScrapUpgradeUIManager holds
 * the widgets, SpinnerScrapUpgradeManager handles the continue and home buttons and supplies the
 * spinner drawing, and both sit on the view's root. The view is built hidden; a callback given to
 * ScrapManager shows it and begins a session, and returnToBoard leads back to the GameManager.
 */
#include "scenes/ui/ScrapUpgradeViewBuilder.h"

#include <cmath>

#include "foundation/ClickSound.h"
#include "main_mode/GameManager.h"
#include "main_mode/ScrapManager.h"
#include "meta/ScrapUpgradeUIManager.h"
#include "meta/SpinnerScrapUpgradeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"

namespace {

// Scrap bits flying from the wallet counter (top) into the spinner.
void Stream(eng::Painter& p, eng::Rect r) {
    // Unscaled time keeps the stream moving when game time is slowed or stopped.
    const float t = static_cast<float>(eng::Engine::Current().time.unscaledTime);
    for (int i = 0; i < 14; ++i) {
        // The 14 bits are spaced 0.0714 apart, about 1/14, so they fill the path evenly. A bit
        // takes 1 / 1.6 = 0.625 seconds from top to bottom, then starts again.
        const float phase = std::fmod(t * 1.6f + static_cast<float>(i) * 0.0714f, 1.0f);
        // The sideways swing fades to zero at the bottom, so the bits meet at one point; their
        // size also halves on the way.
        const float sway = std::sin(static_cast<float>(i) * 2.3f + t * 3.0f) * 26.0f * (1 - phase);
        const eng::Vec2 c{r.x + r.w / 2 + sway, r.y + r.h * phase};
        const float s = 10.0f * (1.0f - 0.5f * phase);
        p.FillRect({c.x - s / 2, c.y - s / 2, s, s}, i % 2 ? eng::Color::Rgb(0xb0bec5) : eng::Color::Rgb(0xffb74d));
    }
}

// A centred line of text, placed from the top of its parent; the box height follows the font size,
// so 26 gives 41.6.
eng::UiText& Label(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& text, float y,
                   float size) {
    return UiFactory::Text(scene, parent, name, text, {{0.5f, 0}, {480, size * 1.6f}, {0, y}}, size);
}

}  // namespace

void ScrapUpgradeViewBuilder::Build(eng::Scene& scene, eng::Object& popups, GameManager& gm) {
    eng::Object& root = UiFactory::Stretch(scene, popups, "ScrapUpgradeView");
    root.AddComponent<eng::UiPanel>();
    auto& bg = root.AddComponent<eng::UiImage>(eng::Color::Rgb(0x161a35));
    bg.shape = eng::UiImage::Shape::Rect;
    auto& view = root.AddComponent<ScrapUpgradeUIManager>();
    auto& manager = root.AddComponent<SpinnerScrapUpgradeManager>();
    // The manager reaches the widgets through the view, so these links must be set before the view
    // is opened.
    view.root = &root;
    manager.view = &view;

    eng::UiImage& pill = UiFactory::Image(scene, root, "scrapCountPill", {{0.5f, 0}, {200, 56}, {0, 40}}, eng::Color::Rgb(0x0d1024));
    auto& scrapIcon = UiFactory::Image(scene, pill.object(), "scrapCountIcon", {{0, 0.5f}, {40, 40}, {8, 0}}, eng::UiStyle::kGold);
    scrapIcon.customDraw = Icons::Scrap();
    view.scrapCountText = &UiFactory::Text(scene, pill.object(), "scrapCountText", "0", {{1, 0.5f}, {140, 50}, {-8, 0}}, 30);

    view.lockedUI = &UiFactory::Node(scene, root, "scrapLockedTexts", {{0.5f, 0}, {540, 200}, {0, 110}});
    Label(scene, *view.lockedUI, "scrapTitle", "BUILD A NEW SPINNER", 0, 34);
    view.percentageText = &Label(scene, *view.lockedUI, "scrapRemainingText", "", 60, 26);
    // Lies in the same place as the locked texts, so one group is shown at a time; the locked one
    // comes first.
    view.unLockedUI = &UiFactory::Node(scene, root, "scrapUnlockedTexts", {{0.5f, 0}, {540, 200}, {0, 110}});
    view.youCanNowUnlockText = &Label(scene, *view.unLockedUI, "youCanNowUnlockText", "", 10, 32);
    view.unLockedUI->SetActive(false);

    eng::UiImage& stream = UiFactory::Image(scene, root, "scrapStream", {{0.5f, 0}, {80, 90}, {0, 196}}, eng::UiStyle::kGold);
    stream.shape = eng::UiImage::Shape::None;
    stream.customDraw = &Stream;
    stream.raycastTarget = false;
    // Off until building starts, so no scrap flies while the view is idle.
    stream.object().SetActive(false);
    view.scrapStream = &stream;

    eng::UiImage& spinner = UiFactory::Image(scene, root, "scrapSpinner", {{0.5f, 0}, {320, 320}, {0, 280}}, eng::UiStyle::kPanel);
    spinner.shape = eng::UiImage::Shape::None;
    spinner.raycastTarget = false;
    SpinnerScrapUpgradeManager* m = &manager;
    // Asks the manager for its current spinner at every draw, so a change of spinner or of its
    // progress shows without touching the image.
    spinner.customDraw = [m](eng::Painter& p, eng::Rect r) { m->currentMaskSpinner.Draw(p, r); };
    view.spinnerImage = &spinner;

    view.spinnerHP = &UiFactory::Text(scene, root, "scrapSpinnerHP", "", {{0.5f, 0}, {200, 40}, {-110, 620}}, 26);
    view.spinnerAttack = &UiFactory::Text(scene, root, "scrapSpinnerDMG", "", {{0.5f, 0}, {200, 40}, {110, 620}}, 26);
    view.tapToBuild = &Label(scene, root, "tapToBuild", "HOLD TO BUILD", 676, 24).object();

    eng::UiButton& build = UiFactory::Button(scene, root, "scrapUpgradeButton", "BUILD", {{0.5f, 1}, {300, 100}, {0, -120}},
                                             eng::UiStyle::kOrange, 40);
    // The view gets the button itself, not its object as with the two below, and no click listener
    // is added here.
    view.scrapUpgradeButton = &build;
    eng::UiButton& next = UiFactory::Button(scene, root, "tapToContinueButton", "TAP TO CONTINUE",
                                            {{0.5f, 1}, {340, 90}, {0, -240}}, eng::UiStyle::kGreen, 30);
    next.object().AddComponent<ClickSound>();
    next.AddListener([m] { m->TapToContinuePressed(); });
    view.tapToContinueButton = &next.object();
    eng::UiButton& home =
        UiFactory::Button(scene, root, "scrapHomeButton", "X", {{1, 0}, {64, 64}, {-18, 36}}, eng::UiStyle::kRed, 34);
    home.object().AddComponent<ClickSound>().Close = true;
    home.AddListener([m] { m->HomeButtonClicked(); });
    view.homeButton = &home.object();
    // Hidden last, after the whole tree is built and linked.
    root.SetActive(false);

    // Holds a reference to the GameManager, which must outlive this view.
    manager.returnToBoard = [&gm] { gm.ReturnFromScrapUpgradeView(); };
    // The ScrapManager must exist before Build runs. Without one the callback is not installed,
    // and nothing in this builder opens the view.
    if (ScrapManager* scrap = ScrapManager::instance()) {
        scrap->scrapUpgradeSceneObjectPrefab = [&root, m] {
            // The root is activated before Begin, so the session starts on an active view. The
            // callback returns this same root each time instead of creating a new one.
            root.SetActive(true);
            m->Begin();
            return &root;
        };
    }
}
