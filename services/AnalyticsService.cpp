/*
 * Chooses where reports go: the bound publisher, else a static one whose data folder is refreshed
 * on each call, so a later folder change reaches it.
 */
#include "services/AnalyticsService.h"

#include "foundation/GameServices.h"
#include "platform/services/AnalyticsPublisher.h"

namespace {
eng::AnalyticsPublisher* gBound = nullptr;
}  // namespace

eng::AnalyticsPublisher& AnalyticsService::publisher() {
    if (gBound) return *gBound;
    static eng::AnalyticsPublisher fallback;
    fallback.SetDataFolder(GameServices::dataFolder());
    return fallback;
}

void AnalyticsService::Bind(eng::AnalyticsPublisher* publisher) { gBound = publisher; }
