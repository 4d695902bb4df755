/*
 * Loads the event catalogue, reads the log from the data folder, counts the funnels and prints
 * them, then writes the page if a file was named. A failing step reports on `err` and ends the run
 * with 1, so later steps can rely on the earlier ones.
 */
#include "app/AnalyticsReportCommand.h"

#include "app/AnalyticsFunnels.h"
#include "app/AnalyticsReportPage.h"
#include "app/CommandLine.h"
#include "content/AnalyticsCatalogue.h"
#include "content/JsonFields.h"
#include "platform/services/AnalyticsLogReader.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

int AnalyticsReportCommand::Run(const Options& options, std::ostream& out, std::ostream& err) {
    // Has to come before the catalogue is loaded, since the load below asks for the content
    // folder.
    if (!options.contentDir.empty()) content::UseContentFolder(options.contentDir);
    AnalyticsCatalogue catalogue;
    std::string error;
    if (!AnalyticsCatalogue::Load(content::ContentFolder() / "analytics_events.json", catalogue, error)) {
        err << "error: " << error << "\n";
        return 1;
    }
    const std::filesystem::path folder = options.dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    const eng::AnalyticsLog log = eng::AnalyticsLog::Read(folder);
    if (log.filesRead == 0) {
        err << "error: no analytics events in " << folder.string() << "\n";
        return 1;
    }
    AnalyticsFunnels funnels = AnalyticsFunnels::Count(log.events, catalogue);
    // Count sees only whole events, so the reader's two figures are copied in here, before Text
    // and Html print them.
    funnels.skippedLines = log.skippedLines;
    funnels.filesRead = log.filesRead;
    out << funnels.Text();
    // Damaged lines only warn; the exit code stays as it would be without them.
    if (log.skippedLines > 0) err << "warning: skipped " << log.skippedLines << " damaged line(s)\n";
    if (options.htmlFile.empty()) return 0;
    if (!eng::WriteFileAtomic(options.htmlFile, AnalyticsReportPage::Html(funnels, folder.string()))) {
        err << "error: could not write " << options.htmlFile << "\n";
        return 1;
    }
    return 0;
}
