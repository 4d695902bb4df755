#include "services/AdManager.h"

#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

void AdManager::ShowInterstitialFromCanvases() {
    if (auto* reporter = SpinnerMergeEventManager::instance()) reporter->EndOfLevelInterstitialRequested();
    VandrelSDK::Monetization::ShowInterstitial(kEndCanvasPlacement, false);
}
