#pragma once
#include <functional>

// What a level-end panel needs of the level flow and the scrap and advert
// features around it, installed by whoever opens the panel. An unset hook
// reads as the quiet default noted beside it.
struct LevelEndHooks {
    std::function<void()> nextLevel;  // after a win; nothing when unset
    std::function<void()> restart;    // after a loss; nothing when unset
    // The level's coin reward while it is paid out (counted up, then
    // multiplied); the flow adds it to the wallet when the level is left.
    // Unset: the panel keeps the amount itself.
    std::function<float()> getLevelCoins;
    std::function<void(float)> setLevelCoins;
    std::function<void()> showInterstitial;  // end-of-level advert; nothing when unset
    std::function<int()> levelSpinnerScrap;  // scrap from defeated spinners this level; 0
    std::function<int(int)> levelBonusScrap;  // bonus scrap of a level index; 0
};
