#pragma once
#include "foundation/CustomSingleton.h"

// The daily rewards panel's manager. Survives scene loads. The panel itself
// is not built yet: opening it acts as a panel with no reward due, which
// runs the level-start steps its closing would run at once.
class DailyRewardsManager : public CustomSingleton<DailyRewardsManager> {
public:
    // Called by the level start when the daily reward is offered.
    void SetupPanel();
    void EnablePanel() { SetupPanel(); }
    // Closing: the level-start steps (announcements, level bonus).
    void ReturnButtonPressed();
};
