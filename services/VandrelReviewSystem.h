#pragma once
#include "foundation/CustomSingleton.h"
#include "platform/core/Signal.h"

// Asks the store for a rating. The desktop has no store: the request is
// logged and the rating card stands in for the store's own prompt. Survives
// scene loads.
class VandrelReviewSystem : public CustomSingleton<VandrelReviewSystem> {
public:
    // Raised at every request (the card listens).
    static eng::Signal<>& OnReviewRequested();

    void ShowReview();
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};
