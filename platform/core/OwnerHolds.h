#pragma once
#include <vector>

namespace eng {

// A counted hold by owners: held while any owner holds it. An owner holds at
// most once (a second Hold is a no-op) and releases only its own hold. A hold
// that ends with its scene is dropped when the active scene unloads, so a
// scene torn down mid-hold can't leave the next one held.
class OwnerHolds {
public:
    void Hold(const void* owner, bool endsWithScene = true);
    void Release(const void* owner);
    bool Held(const void* owner) const;
    bool any() const { return !holds_.empty(); }
    void DropSceneHolds();

private:
    struct Entry {
        const void* owner;
        bool endsWithScene;
    };
    std::vector<Entry> holds_;
};

}  // namespace eng
