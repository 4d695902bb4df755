#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Ordered: a threshold shows its own level and those after it.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide log. Every line is kept in memory (bounded) so tests and the
// headless driver can read what happened; an optional sink mirrors lines out.
class Log {
public:
    // Traffic a developer reads only when looking for it (analytics lines).
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines written since the last Clear(), oldest first.
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True when some kept line contains `fragment`.
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);

    // Called for every line; empty = no mirroring. Used to echo to stderr.
    static void SetSink(std::function<void(const LogLine&)> sink);
    // Echoes lines at `minimum` and above to stderr (Info unless told).
    static void SetEchoToStderr(bool echo, LogLevel minimum = LogLevel::Info);

    static const char* LevelName(LogLevel level);
};

}  // namespace eng
