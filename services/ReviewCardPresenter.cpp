/*
 * Shows the card when a review request fires and hides it in Awake and Close; OnDestroy removes
 * the handler because it captures this.
 */
#include "services/ReviewCardPresenter.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "services/VandrelReviewSystem.h"

void ReviewCardPresenter::Awake() {
    handle_ = VandrelReviewSystem::OnReviewRequested().Add([this] {
        if (card) card->SetActive(true);
    });
    if (card) card->SetActive(false);
}

void ReviewCardPresenter::OnDestroy() { VandrelReviewSystem::OnReviewRequested().Remove(handle_); }

void ReviewCardPresenter::Close() {
    if (card) card->SetActive(false);
}
