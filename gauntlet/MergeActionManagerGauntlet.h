#pragma once
#include <functional>

#include "arena/BoardDrag.h"
#include "arena/BoardRules.h"
#include "foundation/CustomSingleton.h"

class PlayerSpinnerGauntlet;

// The gauntlet's rules for the arena's drag over its player cells: lift a
// player spinner in the merge state, place it, or merge two of one level
// into the next (two up when the merge-master power-up fires).
class MergeActionManagerGauntlet : public CustomSingleton<MergeActionManagerGauntlet>, public BoardRules {
public:
    BoardDrag drag{*this};
    // True while a screen covers the board.
    std::function<bool()> boardBlocked;

    void Update() override;
    void LateUpdate() override;

    bool BoardInputBlocked() const override;
    eng::Component* Draggable(eng::Object& hit) override;
    void Lifted(eng::Component& fighter) override;
    void Released() override {}
    Pair Compare(const eng::Component& dragged, const eng::Component& onCell) const override;
    void Refused(bool levelsDiffer) override;
    void Placed(eng::Component& fighter, SpawnPoint& cell) override;
    eng::Component* Merge(eng::Component& dragged, eng::Component& onCell, SpawnPoint& cell) override;

    // The template index a merge of two spinners of `level` makes.
    static int MergeResultIndex(int level, bool mergeMaster, int templateCount);
};
