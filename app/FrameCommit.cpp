/*
 * Switches the store and analytics to deferred writing, then writes them and the other files out
 * together at frame ends.
 */
#include "app/FrameCommit.h"

#include "foundation/DeferredFiles.h"
#include "platform/services/AnalyticsPublisher.h"
#include "platform/services/LocalNotificationsStandIn.h"
#include "platform/storage/KeyValueStore.h"

FrameCommit::FrameCommit(eng::KeyValueStore& store, eng::AnalyticsPublisher& analytics, const eng::Engine& engine)
    : store_(store), analytics_(analytics), engine_(engine) {
    store_.DeferSaves(true);
    analytics_.DeferWrites(true);
}

void FrameCommit::EndOfFrame() {
    if (engine_.commitHolds.any() && !engine_.input.playerActed()) return;
    Commit();
}

// Changes made after the last call stay unwritten, so an exit has to come through here.
void FrameCommit::Commit() {
    store_.Commit();
    analytics_.Flush();
    DeferredFiles::WriteAll();
    eng::LocalNotificationsStandIn::Shared().Flush();
}
