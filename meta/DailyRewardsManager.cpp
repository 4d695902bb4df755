#include "meta/DailyRewardsManager.h"

#include "main_mode/UIManager.h"

void DailyRewardsManager::SetupPanel() { ReturnButtonPressed(); }

void DailyRewardsManager::ReturnButtonPressed() {
    if (UIManager* ui = UIManager::instance()) {
        ui->CheckForAnnouncements();
        ui->SetWinPanel();
    }
}
