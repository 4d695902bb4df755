/*
 * Picks one SoundManager method from the switches at start and attaches it to the button on the
 * same object.
 */
#include "foundation/ClickSound.h"

#include "foundation/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"

// The choice is made once, so changing a switch after Start has no effect. Without a button or a
// set switch nothing is attached.
void ClickSound::Start() {
    eng::UiButton* button = object().GetComponent<eng::UiButton>();
    if (!button) return;
    void (SoundManager::*play)() = nullptr;
    if (Click)
        play = &SoundManager::PlayBtnSound;
    else if (CollectSomething)
        play = &SoundManager::CollectSound;
    else if (Close)
        play = &SoundManager::CloseBtnSound;
    else if (StartButton)
        play = &SoundManager::StartBtnSound;
    else if (UnlockButton)
        play = &SoundManager::GauntletUnlockSound;
    if (!play) return;
    button->AddListener([play] {
        // The manager is looked up at each click, so a replaced one is picked up and a missing one
        // leaves the click silent.
        if (SoundManager* sound = SoundManager::instance()) (sound->*play)();
    });
}
