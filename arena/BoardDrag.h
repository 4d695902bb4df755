#pragma once
#include "platform/core/Math.h"

namespace eng {
class Component;
class Input;
struct RaycastHit;
}  // namespace eng
class BoardRules;
class SpawnPoint;

// The drag-and-merge input over the board's cells, for any mode: a press on
// a fighter (camera ray) lifts it, it follows the pointer over the board, a
// downward ray finds the cell under it, and the release puts it on an empty
// cell, sends it home, or hands a same-level pair to the mode's `BoardRules`.
class BoardDrag {
public:
    static constexpr float kRayLength = 200;    // camera ray, world units
    static constexpr float kDownRayLength = 5;  // from a fighter onto its cell
    static constexpr float kPickEnlarge = 0.3f; // added to each scale axis while lifted

    explicit BoardDrag(BoardRules& rules) : rules_(rules) {}

    // Every frame of the merge phase: pick, follow, and drop on a release
    // over a cell.
    void Update(const eng::Input& input);
    // After the frame's updates: a release with no cell ever found under the
    // fighter sends it home.
    void LateUpdate(const eng::Input& input);

    eng::Component* selected() const { return selected_; }

private:
    void TryToPick(const eng::Input& input);
    void Follow(const eng::Input& input);
    bool CastRay(const eng::Input& input, eng::RaycastHit& hit) const;
    SpawnPoint* CellBelow(eng::Vec3 position) const;
    void ResolveDrop();
    void Place();
    void Merge(eng::Component& onCell);
    void ReturnHome();
    // Ends the lifted look: scale back, drawn on the board again.
    void PutDown();
    void Occupy(eng::Component& fighter);

    BoardRules& rules_;
    eng::Component* selected_ = nullptr;
    SpawnPoint* origin_ = nullptr;   // the cell it was lifted from
    SpawnPoint* current_ = nullptr;  // the last cell found under it
    eng::Vec3 orgScale_;
};
