#include "services/AdRevenueForwarder.h"

#include "services/AnalyticsEvent.h"
#include "services/AnalyticsReporter.h"

namespace {
constexpr const char* kNetwork = "Admob";
}

float AdRevenueForwarder::Units(long long micros) { return static_cast<float>(static_cast<double>(micros) / 1000000.0); }

void AdRevenueForwarder::Forward(const std::string& eventName, const std::string& format, const std::string& placement,
                                 long long micros, const std::string& currency) {
    if (micros <= 0) return;
    const double value = Units(micros);
    // A network that names no currency still reports one the service reads.
    const std::string code = currency.empty() ? "USD" : currency;
    // The impression in the shape of every other event: category = format,
    // element = placement, action = network; source and currency as
    // dimensions, the revenue as the value.
    AnalyticsReporter::Report(AnalyticsEvent::Make("ad_impression", format, placement, kNetwork)
                                  .Dimension(1, kNetwork)
                                  .Dimension(2, code)
                                  .Value(value));
    AnalyticsReporter::Report(AnalyticsEvent::Make(eventName, "", "", "").Dimension(1, code).Value(value));
}
