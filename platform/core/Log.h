#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide log. Every line is kept in memory (bounded) so tests and the
// headless driver can read what happened; an optional sink mirrors lines out.
class Log {
public:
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
    static void SetEchoToStderr(bool echo);

    static const char* LevelName(LogLevel level);
};

}  // namespace eng
