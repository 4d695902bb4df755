/*
 * Keeps the pause holds as a list keyed by owner address: Hold adds an owner at most once, so one
 * Release ends its hold however often Hold was called.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace eng {

void Time::Hold(const void* owner, bool endsWithScene) {
    if (!Held(owner)) holds_.push_back({owner, endsWithScene});
}

void Time::Release(const void* owner) {
    std::erase_if(holds_, [owner](const PauseHold& h) { return h.owner == owner; });
}

bool Time::Held(const void* owner) const {
    return std::any_of(holds_.begin(), holds_.end(), [owner](const PauseHold& h) { return h.owner == owner; });
}

void Time::DropSceneHolds() {
    std::erase_if(holds_, [](const PauseHold& h) { return h.endsWithScene; });
}

}  // namespace eng
