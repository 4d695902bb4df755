#pragma once
#include <string>

struct AnalyticsFunnels;

// One self-contained HTML page of the funnels: a table per section with a
// CSS bar beside each number, scaled to the largest of its column. No
// scripts, fonts or images from anywhere.
class AnalyticsReportPage {
public:
    static std::string Html(const AnalyticsFunnels& funnels, const std::string& source);
};
