#include "foundation/VibratePop.h"

#include "foundation/GameServices.h"
#include "foundation/settings/GameSettings.h"
#include "platform/device/Device.h"

// Sends one fixed-length pulse, but only after the stored switch and then the device type have
// both allowed it.
void VibratePop::Vibrate() {
    if (GameSettings::Vibration.Get() != "True") return;
    eng::Device& device = GameServices::device();
    if (!device.IsMobile()) return;
    device.Vibrate(kPulseMilliseconds);
}
