#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class AnalyticsCatalogue;

// The funnels a product team watches, counted from published events:
// onboarding steps, rewarded videos and interstitials by placement, the
// economy by currency and source, and the gauntlet's entries, runs and waves.
struct AnalyticsFunnels {
    struct Row {
        std::string label;
        std::vector<double> values;  // one per column of its section
    };
    struct Section {
        std::string title;
        std::vector<std::string> columns;
        std::vector<Row> rows;
    };

    std::vector<Section> sections;
    size_t events = 0;
    size_t unknownEvents = 0;  // events no catalogue row has
    size_t skippedLines = 0;   // lines of the file that were not whole events
    size_t filesRead = 0;

    // `catalogue` tells each event's operation; the onboarding steps are
    // listed in its order.
    static AnalyticsFunnels Count(const std::vector<nlohmann::json>& events, const AnalyticsCatalogue& catalogue);

    // Plain text, one aligned table per section.
    std::string Text() const;
    // A value as the tables show it: whole numbers bare, others with two decimals.
    static std::string NumberText(double v);
};
