/*
 * Shows an announcement and closes it by one of two routes. EnablePanel starts the automatic
 * animations and two timers, one that closes the panel and one that wakes the skip button. A skip
 * replaces the closing timer with a shorter one, which also makes the gauntlet check; the
 * automatic close just hides the panel.
 */
#include "main_mode/LevelStartPanel.h"

#include "foundation/SoundManager.h"
#include "main_mode/LevelState.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"

void LevelStartPanel::EnablePanel() {
    buttonPressed = false;
    if (dimmer) dimmer->SetActive(true);
    if (panel) panel->SetActive(true);
    if (skipButton) skipButton->interactable = false;
    for (const Animation& a : animations)
        if (a.autoPlay && a.play) a.play();
    if (SoundManager* sound = SoundManager::instance()) sound->AnnouncementSound();
    Invoke("AutoClose", kShowSeconds, [this] { DisablePanel(); });
    Invoke("EnableSkip", kSkipDelay, [this] { EnableSkipButton(); });
}

void LevelStartPanel::DisablePanel() {
    if (dimmer) dimmer->SetActive(false);
    if (panel) panel->SetActive(false);
}

bool LevelStartPanel::IsShowing() const { return panel && panel->activeInHierarchy(); }

void LevelStartPanel::EnableSkipButton() {
    if (skipButton) skipButton->interactable = true;
}

void LevelStartPanel::SkipPanelButtonPressed() {
    // Further presses during the closing delay are ignored, so the animations are not switched
    // twice.
    if (buttonPressed) return;
    buttonPressed = true;
    // The tween system has no pause: a stopped tween stays where it was.
    for (Animation& a : animations) {
        if (a.autoPlay) {
            engine().tweens.Kill(a.id);
        } else {
            a.autoPlay = true;
            if (a.play) a.play();
        }
    }
    // Without this, a skip at 3.9 s would be cut short by the automatic close at 4 s instead of
    // closing at 4.2 s.
    CancelInvoke("AutoClose");
    Invoke("CloseAfterSkip", kCloseAfterSkip, [this] {
        DisablePanel();
        if (LevelState* gm = LevelState::instance()) gm->CheckForGauntletMode(false);
    });
}
