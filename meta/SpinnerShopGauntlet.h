#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

namespace eng {
class UiText;
}
class SpinnerShopItem;

// The main scene's gem shop: ready spinners of the levels from the spawn
// level up to the highest reached, bought with the gauntlet's gems onto a
// free board cell.
class SpinnerShopGauntlet : public CustomSingleton<SpinnerShopGauntlet> {
public:
    static constexpr float kFullBoardMessageSeconds = 1.5f;
    eng::Object* parent = nullptr;
    eng::Object* floatingText = nullptr;  // "board full"
    eng::UiText* gemCountText = nullptr;
    // The cards the screen holds; levels beyond them are not offered.
    std::vector<SpinnerShopItem*> items;

    // The levels offered (1-based), at most one a card.
    static std::vector<int> OfferedLevels(int spawnBlade, int highest, size_t cards);
    void EnablePanel();
    void DisablePanel();
    void SetGemText();
    void SetUpItems();
    void BuySpinner(SpinnerShopItem& item);
};
