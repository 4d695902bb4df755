#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
}
class Timer;

// What every pop-up around the gauntlet event has: a view, the dimmed
// background behind it and, for some, a count-down. Closing hides both.
class EventPopUp : public eng::Component {
public:
    eng::Object* parent = nullptr;
    eng::Object* background = nullptr;
    Timer* timer = nullptr;

    void DisableCanvas();
    bool Showing() const;

protected:
    void Show();
    // The schedule's answer on the count-down, with its prefix and suffix.
    void SetUpTimer(const char* prefix, const char* suffix);
};
