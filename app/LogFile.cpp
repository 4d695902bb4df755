/*
 * Mirrors the in-memory log into a file: Open sets an oversized file aside, appends the lines kept
 * so far, then installs a sink for later ones, which the destructor removes.
 */
#include "app/LogFile.h"

#include <system_error>

namespace {

void WriteLine(std::ofstream& out, const eng::LogLine& line) {
    out << "[" << eng::Log::LevelName(line.level) << "] " << line.text << "\n";
}

}  // namespace

bool LogFile::Open(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / kName;
    std::error_code ec;
    // A failed rename is ignored: the log then goes on growing the old file.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > kRotateBytes && !ec)
        std::filesystem::rename(path, dataFolder / (std::string(kName) + ".1"), ec);
    out_.open(path, std::ios::app);
    if (!out_) {
        eng::Log::Warning("Log: cannot open " + path.string() + "; the log stays in memory");
        return false;
    }
    out_ << "---\n";
    for (const eng::LogLine& line : eng::Log::Lines()) WriteLine(out_, line);
    out_.flush();
    // Flushed a line at a time: the file is what a crash report reads.
    eng::Log::SetSink([this](const eng::LogLine& line) {
        WriteLine(out_, line);
        out_.flush();
    });
    return true;
}

LogFile::~LogFile() {
    // The sink holds `this`, so it must go before out_ is destroyed.
    if (out_.is_open()) eng::Log::SetSink(nullptr);
}
