#pragma once
#include <string>

#include "platform/services/AdTypes.h"

namespace eng {

// Shows the advert that covers the game. The window build draws a full-screen
// card with a countdown and a close control, which calls
// AdNetworkStandIn::CloseCurrent(); headless runs have no presenter.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // `seconds`: how long the advert runs if nobody closes it (unscaled).
    virtual void Show(AdKind kind, const std::string& placement, float seconds) = 0;
    virtual void Hide() = 0;
    // True when an advert of this kind stays until the player closes it
    // (the card offers its close control once the countdown ends); false:
    // it ends by itself after its duration.
    virtual bool HoldsUntilClosed(AdKind) const { return false; }
};

}  // namespace eng
