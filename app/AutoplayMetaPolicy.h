#pragma once
#include <optional>
#include <string>

#include "app/AutoplayPolicy.h"

// How autoplay treats the meta screens: it builds in the scrap upgrade view
// (one hold a visit, then continues), claims the daily reward and closes its
// panel, and at a level's start opens the missions panel once when a mission
// can be claimed, claims every claimable slot and closes it.
class AutoplayMetaPolicy {
public:
    // A hold spends the wallet, up to one cost, in about firstPhaseTime (3 s)
    // and shows it 0.4 s later: 4 s covers any build.
    static constexpr double kHoldSeconds = 4;
    static constexpr int kMissionSlots = 10;

    // The next command for a meta screen (or to open the missions panel when
    // `missionClaimable`), else nothing.
    std::optional<std::string> Next(const AutoplayView& view, bool missionClaimable);
    // Whether a meta screen covers the board.
    static bool Covers(const AutoplayView& view);
    void StartLevel() { missionsOpened_ = false; }

private:
    bool heldThisVisit_ = false;
    bool missionsOpened_ = false;
};
