#include "meta/ScrollerManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/settings/StoredRange.h"
#include "platform/ui/UiText.h"

void Cell::UpdateText() const {
    if (RankNoTxt) RankNoTxt->text = "#" + std::to_string(static_cast<long long>(RankNo));
}

void ScrollerManager::Fill() {
    const IntSetting stored{PlayerRankKey, 9999};
    const int p = StoredRange::Read(stored, 1, INT32_MAX - 100);
    // Rows above the player are better ranks; the top row is never above 1.
    const int first = std::max(1, p - PlayeCell);
    for (size_t i = 0; i < Cells.size(); ++i) {
        Cells[i].RankNo = static_cast<float>(first + static_cast<int>(i));
        Cells[i].UpdateText();
    }
}
