#pragma once
#include "platform/core/Signal.h"

// The application losing and regaining focus (sent to the background and
// brought back), as the phone reports it.
class AppLifecycle {
public:
    // true = paused (in the background), false = resumed.
    static eng::Signal<bool>& OnApplicationPause();
    static bool IsPaused();
    static void SetPaused(bool paused);
};
