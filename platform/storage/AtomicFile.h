#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file writes that a crash cannot tear: the content goes to
// "<path>.tmp", is flushed and fsynced, then renamed over <path>, so readers
// see either the old or the new file. The folder is fsynced too when <path>
// is a new name (else a power cut could lose the file); a replaced name needs
// no folder fsync: a power cut at worst brings back the whole file before.
// Failures return false and log one line.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content);

// The two halves of WriteFileAtomic, public so callers (and tests) can reason
// about the window between them: a crash after WriteTempFile leaves <path>
// untouched and only a stale "<path>.tmp" behind, which the next write replaces.
std::optional<std::filesystem::path> WriteTempFile(const std::filesystem::path& path,
                                                   std::string_view content);
bool CommitTempFile(const std::filesystem::path& tmp, const std::filesystem::path& path);

// The bytes of a regular file; nullopt when it is missing, is not a regular
// file (a folder, say) or cannot be read. Never throws.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces <path> by `content` and keeps what <path> held before as
// <previous>, at the cost of one write, one fsync and one rename: the content
// goes into <previous> (which held the version before last and is no longer
// needed), is fsynced, and the two names are swapped in one atomic step. A
// crash leaves <path> old or new, never torn; <previous> may be torn only while
// <path> is sound. Where the swap is not supported, or <path> does not exist
// yet, <previous> is renamed over <path> and no previous copy is left. The
// directory is not fsynced: after a power cut the folder may show the pair as
// it was before the swap, which is the last commit but one, still whole.
// Returns false with `error` set (nothing logged) on failure.
bool ReplaceKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                            std::string_view content, std::string& error);

// What went to the disk from this process, for benchmarks and tests.
struct StorageCounters {
    size_t writes = 0;   // whole-file writes started
    size_t fsyncs = 0;   // fsync calls on files and folders
    size_t renames = 0;  // rename and swap calls
};
StorageCounters& Counters();

// When something other than a regular file (a folder, say) sits where a file
// is expected, moves it aside as "<path>.bad-N", logs one line naming `what`
// and returns true, so the caller starts as on a first run.
bool MoveAsideIfNotAFile(const std::filesystem::path& path, std::string_view what);

// Appends `line` plus a newline in one write (for JSON-lines logs). A crash
// can leave at most a partial last line, which readers must skip.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

// Renames a bad file to the first free "<path>.bad-N" (N from 1) and returns
// the new name; empty on failure (logged).
std::filesystem::path MoveAside(const std::filesystem::path& path);
// Same naming, but copies, so the original stays until a good file replaces it.
std::filesystem::path CopyAside(const std::filesystem::path& path);

}  // namespace eng
