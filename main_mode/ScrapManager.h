#pragma once
#include <functional>

#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
}
class CharacterBase;

// The main scene's scrap of the level: what defeated enemies yielded, the
// level's bonus and the reports at a fight's end. The scrap upgrade view
// plugs in through `scrapUpgradeSceneObjectPrefab`.
class ScrapManager : public CustomSingleton<ScrapManager> {
public:
    int levelTotalSpinnerScrapCount = 0;  // scrap of enemies destroyed this level
    int levelStartScrapCount = 0;         // the scrap wallet when the scene started
    bool levelWin = false;
    // Creates the scrap upgrade view; unset while the view is not built.
    std::function<eng::Object*()> scrapUpgradeSceneObjectPrefab;
    eng::Object* loadedSpinnerUpgradeSceneObject = nullptr;

    // An enemy spinner yields level x the tuning's spinner multiplier, a
    // boss its scrapReward, anything else nothing.
    static int ScrapOf(const CharacterBase& fighter);
    // Called when an enemy spinner or a boss is destroyed.
    void EmitPartical(const CharacterBase& fighter);
    // levelIndex x the tuning's level bonus multiplier.
    static int GetTotalLevelScrapReward(int levelIndex);
    int GetTotalScrapReward() const;
    // At the end of a fight, before the level index rises.
    void ScrapEvents(bool win);
};
