#pragma once
#include <ostream>

struct Options;

// `spinners --analytics-report [--data-dir DIR] [--html FILE]`: reads the
// data folder's analytics events (damaged lines skipped and counted), prints
// the funnels on `out` and, with --html, writes them as one page. Returns the
// exit code: 0 done, 1 when there is no analytics file, the catalogue does
// not load or the page cannot be written.
class AnalyticsReportCommand {
public:
    static int Run(const Options& options, std::ostream& out, std::ostream& err);
};
