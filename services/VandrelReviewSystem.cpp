/*
 * Counts and logs each rating request, then raises a shared signal for whoever presents the
 * prompt.
 */
#include "services/VandrelReviewSystem.h"

#include "platform/core/Log.h"

eng::Signal<>& VandrelReviewSystem::OnReviewRequested() {
    static eng::Signal<> signal;
    return signal;
}

void VandrelReviewSystem::ShowReview() {
    ++requests_;
    eng::Log::Info("Review: the store's rating prompt was requested");
    OnReviewRequested().Raise();
}
