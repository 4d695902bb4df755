#include "foundation/AppLifecycle.h"

#include "foundation/SettingsStore.h"

namespace {
bool gPaused = false;
}

eng::Signal<bool>& AppLifecycle::OnApplicationPause() {
    static eng::Signal<bool> signal;
    return signal;
}

bool AppLifecycle::IsPaused() { return gPaused; }

void AppLifecycle::SetPaused(bool paused) {
    if (gPaused == paused) return;
    gPaused = paused;
    OnApplicationPause().Raise(paused);
    // A phone may stop an app in the background without another frame.
    if (paused) SettingsStore::Get().Commit();
}
