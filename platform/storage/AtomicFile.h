#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file writes that a crash cannot tear: the content goes to
// "<path>.tmp", is flushed and fsynced, then renamed over <path>, so readers
// see either the old or the new file. Failures return false and log one line.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// The two halves of WriteFileAtomic, public so callers (and tests) can reason
// about the window between them: a crash after WriteTempFile leaves <path>
// untouched and only a stale "<path>.tmp" behind, which the next write replaces.
std::optional<std::filesystem::path> WriteTempFile(const std::filesystem::path& path,
                                                   std::string_view content);
bool CommitTempFile(const std::filesystem::path& tmp, const std::filesystem::path& path);

// The bytes of a file; nullopt when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Appends `line` plus a newline in one write (for JSON-lines logs). A crash
// can leave at most a partial last line, which readers must skip.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

// Renames a bad file to the first free "<path>.bad-N" (N from 1) and returns
// the new name; empty on failure (logged).
std::filesystem::path MoveAside(const std::filesystem::path& path);
// Same naming, but copies, so the original stays until a good file replaces it.
std::filesystem::path CopyAside(const std::filesystem::path& path);

}  // namespace eng
