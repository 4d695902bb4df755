/*
 * Registers a handler for the back input and lets each press act on at most one panel. Press tries
 * the panels from the topmost down and returns at the first one shown, so the order of the checks
 * decides what closes.
 */
#include "main_mode/BackButton.h"

#include "foundation/SettingPanel.h"
#include "main_mode/GameManager.h"
#include "main_mode/LevelStartPanel.h"
#include "main_mode/UIManager.h"
#include "main_mode/UnlockBladeScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {

// A panel that was never assigned counts as hidden.
bool Shown(const eng::Object* panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

void BackButton::Start() { backId_ = engine().input.back.Add([this] { Press(); }); }

void BackButton::OnDestroy() {
    // The handler captures this, so it must be removed before the component goes away.
    if (backId_ >= 0) engine().input.back.Remove(backId_);
    backId_ = -1;
}

bool BackButton::Press() {
    UIManager* ui = UIManager::instance();
    if (!ui) return false;
    // The settings open over everything else; then the board's own panels.
    if (ui->settingPanel && Shown(ui->settingPanel->panel)) {
        ui->settingPanel->DisablePanel();
        return true;
    }
    if (ui->unlockBladeScript && Shown(ui->unlockBladeScript->panel)) {
        ui->BladesPannelCloseButtonPressed();
        return true;
    }
    for (LevelStartPanel* announcement : {ui->bossLevelStartPanel, ui->hardLevelStartPanel})
        if (announcement && Shown(announcement->panel)) {
            announcement->SkipPanelButtonPressed();
            return true;
        }
    const GameManager* gm = GameManager::instance();
    const bool onTheBoard = gm && !gm->fightStartedBool && !gm->fightEndedBool && Shown(ui->HUD);
    // False tells the caller that the press changed nothing.
    if (!onTheBoard || ui->IsBoardInputBlocked()) return false;
    ui->SettingButtonPressed();
    return true;
}
