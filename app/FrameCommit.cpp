#include "app/FrameCommit.h"

#include "gauntlet/SaveSystem.h"
#include "platform/services/AnalyticsPublisher.h"
#include "platform/storage/KeyValueStore.h"

FrameCommit::FrameCommit(eng::KeyValueStore& store, eng::AnalyticsPublisher& analytics)
    : store_(store), analytics_(analytics) {
    store_.DeferSaves(true);
    analytics_.DeferWrites(true);
}

void FrameCommit::Commit() {
    store_.Commit();
    SaveSystem::Flush();
    analytics_.Flush();
}
