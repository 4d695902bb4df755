/*
 * Keeps log lines in one process-wide state that the static functions share. Write stores each
 * line first, then echoes it to stderr if its level reaches the minimum, then hands it to the
 * sink; the minimum filters neither storage nor sink.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

// Long soak runs must not grow without bound; keep the newest lines.
constexpr size_t kMaxKeptLines = 20000;

struct LogState {
    std::vector<LogLine> lines;
    std::function<void(const LogLine&)> sink;
    bool echo = false;
    LogLevel echoMinimum = LogLevel::Info;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.lines.size() >= kMaxKeptLines) {
        // Dropping half at once keeps the costly front erase rare: at 20000 lines the oldest 10000
        // go, then the new one makes 10001.
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    }
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoMinimum) {
        // The precision bounds the print, as a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (s.sink) s.sink(s.lines.back());
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts lines, not occurrences: a fragment found twice in one line adds one, and an empty
// fragment matches every line.
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& line : State().lines) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void Log::SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }
void Log::SetEchoToStderr(bool echo, LogLevel minimum) {
    State().echo = echo;
    State().echoMinimum = minimum;
}

}  // namespace eng
