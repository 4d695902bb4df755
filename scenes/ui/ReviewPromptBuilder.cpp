/*
 * Builds the rating card on a canvas that survives scene loads, and attaches the review request to
 * a screen. The card's two buttons both close it through the ReviewCardPresenter on the canvas.
 */
#include "scenes/ui/ReviewPromptBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"
#include "services/AskForReview.h"
#include "services/ReviewCardPresenter.h"

namespace {
// Above the game's screens and the toast, below the advert card.
constexpr int kReviewCanvasOrder = 950;
}

void ReviewPromptBuilder::BuildCard(eng::Scene& scene) {
    eng::Object& canvas = UiFactory::Canvas(scene, "ReviewCanvas", kReviewCanvasOrder);
    // The presenter sits on the canvas, above the card it controls, so hiding the card does not
    // switch off the object that carries it.
    auto& presenter = canvas.AddComponent<ReviewCardPresenter>();
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, "ReviewCard", "ReviewCardDimmer", {420, 300});
    auto& title = UiFactory::Text(scene, body, "reviewTitle", "ENJOYING SPINNERS?", {{0.5f, 0}, {380, 60}, {0, 30}}, 36);
    title.color = eng::UiStyle::kGold;
    UiFactory::Text(scene, body, "reviewText", "Rate us in the store!", {{0.5f, 0}, {380, 40}, {0, 100}}, 26);
    eng::UiButton& rate =
        UiFactory::Button(scene, body, "reviewRateButton", "RATE", {{0.5f, 1}, {170, 70}, {-95, -30}}, eng::UiStyle::kGreen, 30);
    eng::UiButton& later = UiFactory::Button(scene, body, "reviewLaterButton", "NOT NOW", {{0.5f, 1}, {170, 70}, {95, -30}},
                                             eng::UiStyle::kBlue, 26);
    // Both answers do the same: they close the card, and nothing here records which one was
    // pressed.
    rate.AddListener([&presenter] { presenter.Close(); });
    later.AddListener([&presenter] { presenter.Close(); });
    // Points at the modal's root, not at the body, so the whole modal is shown or hidden.
    presenter.card = body.parent();
    eng::Engine::Current().DontDestroyOnLoad(canvas);
}

// Adds a component on each call, so call it once per screen.
void ReviewPromptBuilder::Carry(eng::Object& screen) { screen.AddComponent<AskForReview>(); }
