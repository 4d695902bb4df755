#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

namespace eng {
class UiText;
}

// One row of the simple rank list.
struct Cell {
    float RankNo = 0;
    eng::UiText* RankNoTxt = nullptr;
    eng::UiText* NameTxt = nullptr;
    void UpdateText() const;
};

// The simple rank list: fixed rows around the stored "PlayerRank", the
// player's in the middle. Ranks below 1 are not shown as such: the list
// starts at 1.
class ScrollerManager : public CustomSingleton<ScrollerManager> {
public:
    static constexpr const char* PlayerRankKey = "PlayerRank";
    std::vector<Cell> Cells;  // top to bottom
    int PlayeCell = 0;        // the player's position in Cells

    void Start() override { Fill(); }
    void Fill();
};
