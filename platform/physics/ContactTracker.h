#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// One touch between two colliders, seen from the lower collider id `a`:
// `normal` points from a towards b; velocities are planar, units/s.
struct ContactSample {
    Vec3 point;
    Vec3 normal;
    Vec3 velocityA;
    Vec3 velocityB;
    ContactSample Swapped() const { return {point, -normal, velocityB, velocityA}; }
};

// Follows which collider pairs touch across steps. The simulation reports
// the begin and end of each touching sub-contact (a circle against a chain
// may touch several of its segments) through an opaque handle; the tracker
// turns them into one begin per pair and, on later steps, one stay per pair,
// ordered by the pair's collider ids.
class ContactTracker {
public:
    struct Event {
        bool begin = false;
        bool trigger = false;
        uint64_t a = 0, b = 0;  // a < b
        ContactSample sample;
    };
    using Sampler = std::function<ContactSample(const void* handle)>;  // in the order the handle was begun

    void Begin(uint64_t idA, uint64_t idB, bool trigger, const void* handle, const ContactSample& sample);
    void End(uint64_t idA, uint64_t idB, const void* handle);
    // The begins since the last call, then stays for solid pairs that were
    // already touching before them; `sampler` reads a stay's current data.
    // They replace the contents of `out`, whose storage is reused.
    void TakeEvents(const Sampler& sampler, std::vector<Event>& out);
    bool Touching(uint64_t idA, uint64_t idB) const;
    size_t PairCount() const { return pairs_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        bool trigger = false;
        bool fresh = true;               // begun since the last TakeEvents
        std::vector<const void*> handles;
        std::vector<bool> swapped;       // handle reported b before a
    };
    static Key MakeKey(uint64_t x, uint64_t y) { return x < y ? Key{x, y} : Key{y, x}; }

    std::map<Key, Pair> pairs_;
    std::vector<Event> begun_;
};

}  // namespace eng
