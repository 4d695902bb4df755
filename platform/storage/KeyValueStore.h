#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace eng {

// The persistent typed key-value store: per key one int32, one float or one
// text. A key keeps the type it was last written with; reading it as another
// type yields the reader's default (and logs one line per key). Everything
// lives in one file, rewritten whole and atomically by Commit(), so a crash
// leaves the old or the new file; the file before it is kept as
// "<file>.last-good" and read when the main file is damaged.
//
// Commit rule: writes change memory at once (readers see them at once). With
// DeferSaves(true) (the running game), Save() only promises durability and
// the owner calls Commit() at the end of the frame, so all the changes of one
// frame (one player action) reach the disk together or not at all. Without it
// (tools, tests), Save() commits at once. Commit() without a change since the
// last commit touches no file.
class KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;
    // A bigger file is treated as damaged: no real store comes near it, and
    // reading and rewriting it on every commit would stall the game.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    KeyValueStore() = default;  // in memory only until Open()

    // Opens (or creates) the store file. A damaged main file (unreadable, cut
    // off, too large, a folder) is kept aside as "<file>.bad-N", one clear line
    // is logged, and the last-good copy is used when it is sound; else whatever
    // entries could be read are kept. Returns false only when the folder
    // cannot be written.
    bool Open(const std::filesystem::path& file);

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Makes the values durable: at once, or at the owner's next Commit() when
    // saves are deferred. Returns false (and logs) when an immediate commit
    // fails; the in-memory values stay as they are.
    bool Save();
    // Writes the store if anything changed since the last commit: one write,
    // one fsync, one rename. A store never opened stays in memory and reports
    // success. After a failure (logged once until a commit succeeds again) the
    // next change retries; an unchanged store does not.
    bool Commit();
    void DeferSaves(bool deferred) { deferred_ = deferred; }

    const std::map<std::string, Value>& Entries() const { return values_; }
    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path LastGoodFile() const;
    // Commits that wrote the file (or, in memory, would have).
    size_t SaveCount() const { return saveCount_; }

private:
    void Changed() { ++revision_; }
    void Assign(const std::string& key, Value v);
    template <typename T>
    const T* Find(const std::string& key) const;
    void Load(const std::filesystem::path& file);

    std::map<std::string, Value> values_;
    std::filesystem::path file_;
    size_t saveCount_ = 0;
    uint64_t revision_ = 0;   // raised by every change
    uint64_t committed_ = 0;  // the revision on disk
    uint64_t failed_ = 0;     // the revision whose commit failed last (0: none)
    bool deferred_ = false;
    mutable std::set<std::string> wrongTypeReported_;
};

}  // namespace eng
