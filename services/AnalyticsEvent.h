#pragma once
#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

enum class AnalyticsUnit { Count, Milliseconds, Seconds };

// One user event of the analytics catalogue. Dimensions and the value are
// optional; unset ones are not sent.
struct AnalyticsEvent {
    std::string name, category, element, action;
    std::array<std::optional<std::string>, 3> dimensions;
    std::optional<double> value;
    AnalyticsUnit unit = AnalyticsUnit::Count;

    static AnalyticsEvent Make(std::string name, std::string category, std::string element, std::string action);
    // `number` is 1, 2 or 3.
    AnalyticsEvent& Dimension(int number, std::string text);
    AnalyticsEvent& Value(double amount, AnalyticsUnit valueUnit = AnalyticsUnit::Count);

    // {"name","category","element","action","dimension1".."dimension3","value","unit"}
    nlohmann::json ToJson() const;
    // "Event Log: name_category_element_action d1 d2 d3 value", unset parts empty.
    std::string LogText() const;

    // Whole numbers without a fraction, others in their shortest float form.
    static std::string ValueText(double amount);
    static const char* UnitName(AnalyticsUnit unit);
};
