#pragma once
#include "platform/core/Engine.h"

namespace eng {
class AnalyticsPublisher;
class KeyValueStore;
}  // namespace eng

// The one commit point of the running game: at the end of every frame, the
// store first, then the files of features that keep their own (the analytics
// lines, the scheduled notifications). A restart therefore never sees another file ahead of the store, and
// the store is behind the game by at most the player action a kill cut short.
// While the engine's commit holds are held (a fight runs) a frame commits
// only when the player acted in it; the held frames' changes go with the
// next commit (the next action, or the frame that releases the hold).
class FrameCommit : public eng::FrameHooks {
public:
    FrameCommit(eng::KeyValueStore& store, eng::AnalyticsPublisher& analytics, const eng::Engine& engine);
    void EndOfFrame() override;
    // Also called at an orderly exit and by driver writes outside a frame.
    void Commit();

private:
    eng::KeyValueStore& store_;
    eng::AnalyticsPublisher& analytics_;
    const eng::Engine& engine_;
};
