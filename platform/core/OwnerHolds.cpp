/*
 * Keeps one entry per owner in a plain list, so a single Release undoes any number of Hold calls.
 */
#include "platform/core/OwnerHolds.h"

#include <algorithm>

namespace eng {

// A repeated Hold leaves the first call's endsWithScene setting in place.
void OwnerHolds::Hold(const void* owner, bool endsWithScene) {
    if (!Held(owner)) holds_.push_back({owner, endsWithScene});
}

void OwnerHolds::Release(const void* owner) {
    std::erase_if(holds_, [owner](const Entry& h) { return h.owner == owner; });
}

bool OwnerHolds::Held(const void* owner) const {
    return std::any_of(holds_.begin(), holds_.end(), [owner](const Entry& h) { return h.owner == owner; });
}

void OwnerHolds::DropSceneHolds() {
    std::erase_if(holds_, [](const Entry& h) { return h.endsWithScene; });
}

}  // namespace eng
