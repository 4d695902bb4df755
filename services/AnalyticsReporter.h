#pragma once
#include <optional>
#include <string>

#include "foundation/settings/StoredSetting.h"
#include "services/AnalyticsEvent.h"

// How every report is made: publishing and logging, once-only steps, the
// main onboarding counter and the rewarded-video funnel flags.
class AnalyticsReporter {
public:
    // Publishes the event, then writes its "Event Log: " line.
    static void Report(const AnalyticsEvent& event);

    // Sends only while the int flag `flagKey` is unset, then sets it to 1.
    // Returns whether the event was sent.
    static bool ReportOnce(const std::string& flagKey, const AnalyticsEvent& event);

    // Main onboarding step n (flag "FTUE" + n): step 1 sets the counter to 1,
    // any other step adds 1; the action is the counter's new value.
    static bool ReportMainOnboardingStep(int n, const std::string& element,
                                         const std::optional<std::string>& dimension1 = std::nullopt);
    // First advert watched (flag FTUEFirstAd): the counter as it is.
    static bool ReportFirstAd(const std::string& adType);

    // Rewarded-video funnel: requests and failures are sent only while the
    // funnel's flag is clear; a failure sets it, a success (always sent)
    // clears it.
    static bool ReportFunnelRequest(const IntSetting& flag, const AnalyticsEvent& event);
    static bool ReportFunnelFail(const IntSetting& flag, const AnalyticsEvent& event);
    static void ReportFunnelSuccess(const IntSetting& flag, const AnalyticsEvent& event);
};
