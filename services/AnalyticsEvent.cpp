/*
 * Builds an analytics event through chained setters and renders it two ways: as JSON for the
 * publisher and as one line for the log. Dimension and Value return the event itself, so calls can
 * follow Make directly. ToJson leaves unset parts out, while LogText keeps their places.
 */
#include "services/AnalyticsEvent.h"

#include <charconv>
#include <cmath>

AnalyticsEvent AnalyticsEvent::Make(std::string name, std::string category, std::string element,
                                    std::string action) {
    AnalyticsEvent e;
    e.name = std::move(name);
    e.category = std::move(category);
    e.element = std::move(element);
    e.action = std::move(action);
    return e;
}

AnalyticsEvent& AnalyticsEvent::Dimension(int number, std::string text) {
    // Callers count from 1, so 3 fills dimensions[2]; a number outside 1 to 3 is ignored and the
    // chain goes on.
    if (number >= 1 && number <= 3) dimensions[static_cast<size_t>(number - 1)] = std::move(text);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::Value(double amount, AnalyticsUnit valueUnit) {
    value = amount;
    unit = valueUnit;
    return *this;
}

const char* AnalyticsEvent::UnitName(AnalyticsUnit u) {
    switch (u) {
        case AnalyticsUnit::Count: return "Count";
        case AnalyticsUnit::Milliseconds: return "Milliseconds";
        case AnalyticsUnit::Seconds: return "Seconds";
    }
    return "Count";
}

std::string AnalyticsEvent::ValueText(double amount) {
    // The finite test and the 1e15 bound keep the cast within long long: 5.0 gives "5", while 2.5
    // takes the float path.
    if (std::isfinite(amount) && amount == std::trunc(amount) && std::fabs(amount) < 1e15)
        return std::to_string(static_cast<long long>(amount));
    // The game's amounts are floats: print the float's shortest form, so
    // 0.1f reads "0.1" and not its double expansion.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(amount));
    // to_chars writes no terminating zero, so its end pointer sets the length.
    return std::string(buffer, result.ptr);
}

nlohmann::json AnalyticsEvent::ToJson() const {
    nlohmann::json j{{"name", name}, {"category", category}, {"element", element}, {"action", action}};
    for (size_t i = 0; i < dimensions.size(); ++i)
        if (dimensions[i]) j["dimension" + std::to_string(i + 1)] = *dimensions[i];
    // The unit travels only with a value, never alone.
    if (value) {
        j["value"] = *value;
        j["unit"] = UnitName(unit);
    }
    return j;
}

std::string AnalyticsEvent::LogText() const {
    std::string text = "Event Log: " + name + "_" + category + "_" + element + "_" + action;
    // An unset dimension still adds its space, so later parts keep their position.
    for (const auto& d : dimensions) text += " " + d.value_or("");
    text += " " + (value ? ValueText(*value) : std::string());
    return text;
}
