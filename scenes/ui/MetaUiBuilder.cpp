#include "scenes/ui/MetaUiBuilder.h"

#include "main_mode/UIManager.h"
#include "meta/DailyRewardsManager.h"
#include "scenes/ui/DailyRewardPanelBuilder.h"
#include "scenes/ui/MissionsPanelBuilder.h"
#include "scenes/ui/RankPanelBuilder.h"
#include "scenes/ui/ScrapUpgradeViewBuilder.h"

void MetaUiBuilder::Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui, GameManager& gm) {
    MissionsPanelBuilder::Build(scene, hud, popups, ui);
    RankPanelBuilder::Build(scene, hud, popups, ui);
    ScrapUpgradeViewBuilder::Build(scene, popups, gm);
    DailyRewardPanelBuilder::Build(scene, popups, ui);
    // The panel opens only when a reward is due; otherwise the level-start
    // steps run at once, by the caller.
    ui.openDailyRewards = [] {
        DailyRewardsManager* rewards = DailyRewardsManager::instance();
        return rewards && rewards->SetupPanel();
    };
}
