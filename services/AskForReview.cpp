#include "services/AskForReview.h"

#include "foundation/GameServices.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/StoredRange.h"
#include "platform/device/Device.h"
#include "services/VandrelReviewSystem.h"
#include "services/VandrelSDKBehaviour.h"

namespace {
constexpr double kSecondsPerDay = 86400;
}

int AskForReview::Today() { return static_cast<int>(GameServices::device().NowUtc().ToEpochSeconds() / kSecondsPerDay); }

void AskForReview::OnEnable() { StartRoutine(AskLater()); }

eng::Routine AskForReview::AskLater() {
    co_await eng::WaitForSecondsRealtime{kDelaySeconds};
    // Never over an advert: wait for it to close, then ask only if the
    // screen that carries the prompt is still up (the advert may have led on).
    while (AdvertShowing()) co_await eng::WaitForSecondsRealtime{kAdvertPollSeconds};
    if (!object().activeInHierarchy()) co_return;
    VandrelReviewSystem* reviews = VandrelReviewSystem::instance();
    if (!reviews || !Due()) co_return;
    ReviewAskedDay.Set(Today());
    reviews->ShowReview();
}

bool AskForReview::AdvertShowing() {
    const VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance();
    return sdk && sdk->network().IsShowing();
}

bool AskForReview::Due() const {
    if (CheckedSettings::LevelIndex() < minLevelIndex) return false;
    const int today = Today();
    // A day after today is a damaged value (or a clock set back): asked, not
    // never asked, so the player is not asked at once again.
    const int asked = StoredRange::OrDefault(ReviewAskedDay.Key(), ReviewAskedDay.Get(), -1, today, today);
    return asked < 0 || today - asked >= minDaysBetween;
}
