#pragma once
#include <string>

#include "foundation/CustomSingleton.h"
#include "foundation/Extension.h"
#include "services/OfflineEventManager.h"

namespace eng {
class UiText;
}
class Timer;
class SurvivorPopUpEnabled;
class SurvivorPopUpActive;
class SurvivorPopUpDisabled;

// The main scene's way into the gauntlet event. Locked below `unlockLevel`
// and while no occurrence is open; its count-down shows the time until the
// event opens or closes. The first unlock in an occurrence starts the
// gauntlet afresh; later ones may offer to resume the run under way.
class GauntletEnterButton : public CustomSingleton<GauntletEnterButton> {
public:
    enum class ButtonState { locked = 0, unLocked = 1 };

    int unlockLevel = 6;  // main-mode level number (1-based) from which it opens
    eng::Object* locked = nullptr;        // lock overlay
    eng::Object* floatingText = nullptr;  // short message, holds a text
    eng::UiText* floatingLabel = nullptr;
    eng::Object* label = nullptr;  // the button's own caption, hidden while the message shows
    eng::Object* notificationBadge = nullptr;
    Timer* timer = nullptr;
    ButtonState currentState = ButtonState::locked;
    Extension::TimeSpan remainingTime{0};
    bool duringEvent = false;

    SurvivorPopUpEnabled* teaser = nullptr;
    SurvivorPopUpActive* intro = nullptr;
    SurvivorPopUpDisabled* notOpen = nullptr;

    void Start() override;
    void Update() override;

    void SetUpTimer();
    void SetUpButton();
    void UnlockIt();
    void LockIt();
    void ButtonClicked();
    void ButtonClickLockedAction();
    void ButtonClickUnlockedAction();
    void EnableButton();
    void EnableNotificationBadge();
    void DisableNotificationBadge();
    void CountDownEnds();
    bool BadgeShown() const;

    // Reports the gem wallet and loads the gauntlet scene.
    static void EnableGauntletMode();

private:
    bool AtUnlockLevel() const;
    void ShowTime(const OfflineEventManager::EventRemaningTime& t);
    void OpenIntroWhenFree();
    bool introPending_ = false;
    bool openedWhileShown_ = false;
    void ReportSpansOnce();
    double sinceCheck_ = 0;
    bool lastAtLevel_ = false;
};
