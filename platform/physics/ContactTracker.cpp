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
    begun_.push_back({true, trigger, key.first, key.second, swapped ? sample.Swapped() : sample});
}

void ContactTracker::End(uint64_t idA, uint64_t idB, const void* handle) {
    auto it = pairs_.find(MakeKey(idA, idB));
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    auto h = std::find(pair.handles.begin(), pair.handles.end(), handle);
    if (h == pair.handles.end()) return;
    pair.swapped.erase(pair.swapped.begin() + (h - pair.handles.begin()));
    pair.handles.erase(h);
    if (pair.handles.empty()) pairs_.erase(it);
}

bool ContactTracker::Touching(uint64_t idA, uint64_t idB) const { return pairs_.count(MakeKey(idA, idB)) > 0; }

std::vector<ContactTracker::Event> ContactTracker::TakeEvents(const Sampler& sampler) {
    std::vector<Event> events;
    events.swap(begun_);
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& x, const Event& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); });
    for (auto& [key, pair] : pairs_) {
        if (pair.fresh) {
            pair.fresh = false;
            continue;
        }
        if (pair.trigger) continue;
        const ContactSample s = sampler(pair.handles.front());
        events.push_back({false, false, key.first, key.second, pair.swapped.front() ? s.Swapped() : s});
    }
    return events;
}

}  // namespace eng
