#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

// How one day of the row shows.
enum class DailyRewardItemStatus { claimed = 0, currentReward = 1, nextReward = 2 };

// The main scene's daily reward panel: the view that the surviving
// DailyRewardsManager fills and whose buttons call it.
class DailyRewardPanel : public CustomSingleton<DailyRewardPanel> {
public:
    struct Day {
        eng::Object* root = nullptr;
        eng::Object* selectedFrame = nullptr;
        eng::Object* clearedIcon = nullptr;
    };
    eng::Object* panel = nullptr;
    eng::Object* dimmer = nullptr;
    eng::UiText* rewardText = nullptr;
    eng::Object* claimButton = nullptr;
    eng::Object* returnButton = nullptr;
    eng::Object* closeButton = nullptr;
    std::vector<Day> items;

    void SetStatus(size_t day, DailyRewardItemStatus status);
    void Show(bool shown);
    void Update() override;  // the cleared mark's pop
    void PopClearedIcon(size_t day);

private:
    eng::Object* popping_ = nullptr;
    float popClock_ = -1;
};
