#pragma once
#include "foundation/settings/StoredSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// On a screen that carries it (the victory panel): 2 s after the screen
// shows, asks for a review when the player has won a few levels and was not
// asked in the last days.
class AskForReview : public eng::Component {
public:
    static constexpr float kDelaySeconds = 2.0f;  // unscaled
    static constexpr float kAdvertPollSeconds = 0.25f;  // unscaled, while an advert covers the game
    static constexpr IntSetting ReviewAskedDay{"ReviewAskedDay", -1};  // UTC day number; -1: never
    int minLevelIndex = 3;
    int minDaysBetween = 3;

    void OnEnable() override;
    // The rule alone: true when a request may be made now.
    bool Due() const;

private:
    eng::Routine AskLater();
    static int Today();
    static bool AdvertShowing();
};
