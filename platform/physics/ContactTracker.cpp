/*
 * Turns begin and end reports for single sub-contacts into events for collider pairs. A pair lives
 * in the map while at least one handle is open, and its first handle queues the begin event.
 * TakeEvents drains that queue and then samples the solid pairs that were already touching, so it
 * must run while their handles are still valid.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace eng {

void ContactTracker::Begin(uint64_t idA, uint64_t idB, bool trigger, const void* handle,
                           const ContactSample& sample) {
    const Key key = MakeKey(idA, idB);
    const bool swapped = idA > idB;
    Pair& pair = pairs_[key];
    const bool first = pair.handles.empty();
    pair.handles.push_back(handle);
    pair.swapped.push_back(swapped);
    if (!first) return;
    pair.trigger = trigger;
    pair.fresh = true;
    // Events are stored from the lower id's side, so a report that named the higher id first has
    // its sample turned round.
    begun_.push_back({true, trigger, key.first, key.second, swapped ? sample.Swapped() : sample});
}

void ContactTracker::End(uint64_t idA, uint64_t idB, const void* handle) {
    auto it = pairs_.find(MakeKey(idA, idB));
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    auto h = std::find(pair.handles.begin(), pair.handles.end(), handle);
    if (h == pair.handles.end()) return;
    // swapped runs parallel to handles, so the same index leaves both; it is worked out before
    // erasing from handles invalidates h.
    pair.swapped.erase(pair.swapped.begin() + (h - pair.handles.begin()));
    pair.handles.erase(h);
    // A later touch of these two is a new begin. A begin already queued stays queued, so a touch
    // that ends before TakeEvents is still reported.
    if (pair.handles.empty()) pairs_.erase(it);
}

bool ContactTracker::Touching(uint64_t idA, uint64_t idB) const { return pairs_.count(MakeKey(idA, idB)) > 0; }

void ContactTracker::TakeEvents(const Sampler& sampler, std::vector<Event>& events) {
    events.clear();
    // The swap hands the caller's emptied buffer to begun_, so both vectors keep their storage.
    events.swap(begun_);
    // Stable insertion sort: a step begins few pairs, and it needs no buffer.
    for (size_t i = 1; i < events.size(); ++i)
        for (size_t j = i; j > 0 && std::pair(events[j].a, events[j].b) < std::pair(events[j - 1].a, events[j - 1].b); --j)
            std::swap(events[j], events[j - 1]);
    for (auto& [key, pair] : pairs_) {
        if (pair.fresh) {
            // This pair has just had its begin; its stays start with the next call.
            pair.fresh = false;
            continue;
        }
        if (pair.trigger) continue;
        const ContactSample s = sampler(pair.handles.front());
        events.push_back({false, false, key.first, key.second, pair.swapped.front() ? s.Swapped() : s});
    }
}

}  // namespace eng
