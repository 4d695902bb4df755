/*
 * Reports each interstitial request to SpinnerMergeEventManager, then asks VandrelSDK for the
 * advert. Without a reporter only the report is skipped; the request still goes out. The idle
 * report reads the battle status at that moment.
 */
#include "services/AdManager.h"

#include "services/AnalyticsTexts.h"
#include "services/InactiveAd.h"
#include "services/ReportContext.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

void AdManager::ShowInterstitialFromCanvases() {
    if (auto* reporter = SpinnerMergeEventManager::instance()) reporter->EndOfLevelInterstitialRequested();
    VandrelSDK::Monetization::ShowInterstitial(kEndCanvasPlacement, false);
}

void AdManager::ShowIdleAdInterstitial() {
    if (auto* reporter = SpinnerMergeEventManager::instance())
        reporter->IdleAdRequested(ReportContext::IdleHintDelaySeconds(), AnalyticsTexts::MainBattleStatus());
    VandrelSDK::Monetization::ShowInterstitial(kIdlePlacement, false);
}
