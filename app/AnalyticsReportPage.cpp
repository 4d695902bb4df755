/*
 * Builds the report page as one string: a head with the inline style, a line of totals, then a
 * table for each section in the order the funnels hold them. Text that comes from outside the page
 * code goes through Escaped, and numbers are formatted by the same NumberText as the plain report,
 * so both show equal figures.
 */
#include "app/AnalyticsReportPage.h"

#include <algorithm>
#include <cstdio>

#include "app/AnalyticsFunnels.h"

namespace {

// Works character by character on the input, so the ampersands it writes are not escaped again:
// "a<b&c" becomes "a&lt;b&amp;c".
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A column keeps its colour in every section: failures red, successes and
// inflows green.
const char* Colour(const std::string& column) {
    // Matches the column titles that AnalyticsFunnels::Count gives its tables; a title renamed
    // there falls through to the blue at the end.
    if (column == "failed" || column == "out") return "#ef4444";
    if (column == "succeeded" || column == "in") return "#10b981";
    if (column == "requested") return "#f59e0b";
    return "#3b82f6";
}

// The track cell has a fixed width, so bars of different rows share one scale. The minimum width
// of 1px keeps a tiny share visible.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:24px;background:#f8fafc;color:#0f172a}"
    "h1{font-size:22px}h2{font-size:17px;margin-top:28px}"
    "table{border-collapse:collapse;background:#fff;box-shadow:0 1px 2px #0002}"
    "th,td{padding:3px 10px;text-align:left;font-size:13px;border-bottom:1px solid #e2e8f0}"
    "th{background:#e2e8f0}td.n{text-align:right;font-variant-numeric:tabular-nums}"
    ".bar{height:12px;border-radius:3px;min-width:1px}.track{width:160px}"
    ".note{color:#475569;font-size:13px}";

std::string SectionHtml(const AnalyticsFunnels::Section& s) {
    // Starts at 0, so a column without a positive value keeps 0 here, which the division below
    // tests for.
    std::vector<double> largest(s.columns.size(), 0.0);
    for (const auto& r : s.rows)
        for (size_t i = 0; i < r.values.size(); ++i) largest[i] = std::max(largest[i], r.values[i]);
    std::string html = "<h2>" + Escaped(s.title) + "</h2>\n<table>\n<tr><th></th>";
    // Spans two cells because a value takes two: the number and its bar.
    for (const std::string& c : s.columns) html += "<th colspan=\"2\">" + Escaped(c) + "</th>";
    html += "</tr>\n";
    if (s.rows.empty()) html += "<tr><td class=\"note\">no events</td></tr>\n";
    for (const auto& r : s.rows) {
        html += "<tr><td>" + Escaped(r.label) + "</td>";
        for (size_t i = 0; i < r.values.size(); ++i) {
            // With 40 as the column's largest value, a 10 gives 0.25 and a bar of 25.0%. Negative
            // values count as 0, and a column with no positive value gets empty bars instead of a
            // division by zero.
            const double share = largest[i] > 0 ? std::max(0.0, r.values[i]) / largest[i] : 0.0;
            char bar[160];
            std::snprintf(bar, sizeof bar, "<div class=\"bar\" style=\"width:%.1f%%;background:%s\"></div>", share * 100,
                          r.values[i] > 0 ? Colour(s.columns[i]) : "transparent");
            html += "<td class=\"n\">" + AnalyticsFunnels::NumberText(r.values[i]) + "</td><td class=\"track\">" + bar + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string AnalyticsReportPage::Html(const AnalyticsFunnels& f, const std::string& source) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Spinners analytics</title><style>";
    html += kStyle;
    html += "</style></head><body>\n<h1>Spinners analytics</h1>\n<p class=\"note\">" + Escaped(source) + ": " +
            std::to_string(f.events) + " events from " + std::to_string(f.filesRead) + " file(s), " +
            std::to_string(f.skippedLines) + " damaged line(s) skipped, " + std::to_string(f.unknownEvents) +
            " event(s) not in the catalogue.</p>\n";
    for (const auto& s : f.sections) html += SectionHtml(s);
    return html + "</body></html>\n";
}
