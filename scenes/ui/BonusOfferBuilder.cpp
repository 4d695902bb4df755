/*
 * Builds the claim offer for a bonus spinner: a round countdown with a claim button below it, both
 * under one root that is moved and hidden as a unit. The BonusSpinnerCanvas on the root holds the
 * ring and the button, while a press goes to BonusSpinners.
 */
#include "scenes/ui/BonusOfferBuilder.h"

#include "main_mode/BonusSpinnerCanvas.h"
#include "main_mode/BonusSpinners.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

void BonusOfferBuilder::Build(eng::Scene& scene, eng::Object& hud) {
    // Placed each frame on the spinner: its anchor is the screen's top-left.
    eng::Object& root = UiFactory::Node(scene, hud, "BonusSpinnerCanvas", {{0, 0}, {150, 260}, {}});
    // Centres the root on its position; with a corner pivot the offer would hang to one side of
    // the spinner.
    if (auto* rect = root.GetComponent<eng::RectTransform>()) rect->pivot = {0.5f, 0.5f};
    auto& canvas = root.AddComponent<BonusSpinnerCanvas>();
    canvas.canvas = &root;
    // Three stacked discs make the ring: 64, 58 and 42 pixels across. The gold one shows as a band
    // 8 wide, with a dark rim of 3 outside it.
    auto& track = UiFactory::Image(scene, root, "bonusClaimTimerTrack", {{0.5f, 0.5f}, {64, 64}, {50, -34}},
                                   eng::Color::Rgb(0x141033, 200));
    track.shape = eng::UiImage::Shape::Circle;
    track.raycastTarget = false;
    auto& ring = UiFactory::Image(scene, track.object(), "bonusClaimTimerImage", {{0.5f, 0.5f}, {58, 58}, {}},
                                  eng::UiStyle::kGold);
    ring.shape = eng::UiImage::Shape::Circle;
    ring.fill = eng::UiImage::Fill::Radial;
    ring.raycastTarget = false;
    canvas.bonusClaimTimerImage = &ring;
    auto& hole = UiFactory::Image(scene, track.object(), "bonusClaimTimerHole", {{0.5f, 0.5f}, {42, 42}, {}},
                                  eng::Color::Rgb(0x2e2550));
    hole.shape = eng::UiImage::Shape::Circle;
    hole.raycastTarget = false;
    auto& gift = UiFactory::Text(scene, hole.object(), "bonusClaimGift", "FREE", {{0.5f, 0.5f}, {40, 26}, {}}, 14);
    eng::UiStyle::Number(gift, 22);
    eng::UiButton& claim = UiFactory::Button(scene, root, "bonusClaimButton", "▶ CLAIM", {{0.5f, 0.5f}, {140, 50}, {0, 56}},
                                             eng::Color::Rgb(0x8b5cf6), 26);
    claim.AddListener([] {
        // Looked up at the press, so a press does nothing when no BonusSpinners exists.
        if (BonusSpinners* bonus = BonusSpinners::instance()) bonus->ClaimBonusSpinner();
    });
    canvas.bonusClaimButton = &claim;
    root.SetActive(false);
}
