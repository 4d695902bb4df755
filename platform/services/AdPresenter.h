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
};

}  // namespace eng
