/*
 * Passes the advert start and stop signals to the SoundManager on the same object. The handlers
 * hold its raw pointer, so OnDestroy must remove them.
 */
#include "services/AdSoundPause.h"

#include "foundation/SoundManager.h"
#include "platform/core/Object.h"
#include "services/VandrelSDK.h"

void AdSoundPause::Awake() {
    SoundManager* sound = object().GetComponent<SoundManager>();
    if (!sound) return;
    startHandle_ = VandrelSDK::OnAdStart().Add([sound] { sound->OnAdStarted(); });
    stopHandle_ = VandrelSDK::OnAdStop().Add([sound] { sound->OnAdStopped(); });
}

void AdSoundPause::OnDestroy() {
    VandrelSDK::OnAdStart().Remove(startHandle_);
    VandrelSDK::OnAdStop().Remove(stopHandle_);
}
