/*
 * Sends events to the current publisher and the debug log, and uses int flags in the stored
 * settings to decide which may go out. The gated methods end in Report. Once-only flags stay set,
 * whereas a funnel flag mutes requests and failures from the first failure until the next success.
 */
#include "services/AnalyticsReporter.h"

#include "foundation/SettingsStore.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsPublisher.h"
#include "services/AnalyticsService.h"

namespace {

constexpr const char* kOnboardingName = "game_action";
constexpr const char* kOnboardingCategory = "ftue";

bool FlagSet(const std::string& key) { return SettingsStore::Get().GetInt(key, 0) != 0; }

void SetFlag(const std::string& key) {
    eng::KeyValueStore& store = SettingsStore::Get();
    store.SetInt(key, 1);
    // Saved at once, so that a restart does not send the same step again.
    store.Save();
}

}  // namespace

void AnalyticsReporter::Report(const AnalyticsEvent& event) {
    AnalyticsService::publisher().Publish(event.ToJson());
    eng::Log::Debug(event.LogText());
}

bool AnalyticsReporter::ReportOnce(const std::string& flagKey, const AnalyticsEvent& event) {
    if (FlagSet(flagKey)) return false;
    SetFlag(flagKey);
    Report(event);
    return true;
}

bool AnalyticsReporter::ReportMainOnboardingStep(int n, const std::string& element,
                                                 const std::optional<std::string>& dimension1) {
    const std::string flag = StoreKeys::FTUEStep(n);
    // Tested here as well as in ReportOnce, because a repeated step must not move the counter.
    if (FlagSet(flag)) return false;
    // The number follows the order of arrival, not n: with 4 stored, any step but the first
    // reports "5".
    const int count = n == 1 ? 1 : CheckedSettings::OnboardingStepCount() + 1;
    GameSettings::FTUEEventTriggeredCount.Set(count);
    AnalyticsEvent event = AnalyticsEvent::Make(kOnboardingName, kOnboardingCategory, element, std::to_string(count));
    if (dimension1) event.Dimension(1, *dimension1);
    return ReportOnce(flag, event);
}

bool AnalyticsReporter::ReportFirstAd(const std::string& adType) {
    const std::string count = std::to_string(CheckedSettings::OnboardingStepCount());
    return ReportOnce(std::string(GameSettings::FTUEFirstAd.Key()),
                      AnalyticsEvent::Make(kOnboardingName, kOnboardingCategory, "first_ad", count).Dimension(1, adType));
}

bool AnalyticsReporter::ReportFunnelRequest(const IntSetting& flag, const AnalyticsEvent& event) {
    // A request leaves the flag alone, so repeated requests are all sent until one fails.
    if (flag.Get() != 0) return false;
    Report(event);
    return true;
}

bool AnalyticsReporter::ReportFunnelFail(const IntSetting& flag, const AnalyticsEvent& event) {
    if (flag.Get() != 0) return false;
    Report(event);
    flag.Set(1);
    return true;
}

void AnalyticsReporter::ReportFunnelSuccess(const IntSetting& flag, const AnalyticsEvent& event) {
    // Sent whatever the flag says; clearing it afterwards lets the next request and failure
    // through.
    Report(event);
    flag.Set(0);
}
