#pragma once
#include <string>

// Passes what an advert paid to the analytics services: one impression
// report "ad_impression" (format, placement, network, source, the paid
// currency, the revenue in it), then a custom event named after the format's
// revenue with the value and the currency code as its first dimension.
class AdRevenueForwarder {
public:
    // `micros`: millionths of `currency`; nothing is sent for 0 or less.
    static void Forward(const std::string& eventName, const std::string& format, const std::string& placement,
                        long long micros, const std::string& currency);
    // Currency units as single precision, as the network reports them.
    static float Units(long long micros);
};
