#pragma once

namespace eng {
class Component;
class Object;
}  // namespace eng
class SpawnPoint;

// What a mode decides about the drag over its board cells; `BoardDrag`
// does the moving. Fighters are the mode's own components, passed plainly.
class BoardRules {
public:
    // How the dragged fighter stands to the one already on the drop cell.
    enum class Pair { Foreign, SameLevel, OtherLevel };

    virtual ~BoardRules() = default;
    // A press the board must ignore (an open panel, a press on the interface).
    virtual bool BoardInputBlocked() const = 0;
    // The fighter a press on `hit` lifts, or null.
    virtual eng::Component* Draggable(eng::Object& hit) = 0;
    // Feedback once a fighter is lifted (its look is already lifted).
    virtual void Lifted(eng::Component& fighter) = 0;
    // Every pointer release, in the late update.
    virtual void Released() = 0;
    virtual Pair Compare(const eng::Component& dragged, const eng::Component& onCell) const = 0;
    // The drop went home: onto its own cell or a foreign fighter
    // (`levelsDiffer` false), or onto a fighter of another level (true).
    virtual void Refused(bool levelsDiffer) = 0;
    // The fighter now stands on the empty `cell` (moved, not yet booked).
    virtual void Placed(eng::Component& fighter, SpawnPoint& cell) = 0;
    // A same-level pair on `cell`: the mode removes both and returns what
    // the merge made (already at the cell), or null to send the dragged one home.
    virtual eng::Component* Merge(eng::Component& dragged, eng::Component& onCell, SpawnPoint& cell) = 0;
};
