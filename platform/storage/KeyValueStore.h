#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The persistent typed key-value store: per key one int32, one float or one
// text. A key keeps the type it was last written with; reading it as another
// type yields the reader's default. Everything lives in one file, rewritten
// whole and atomically on Save(), so a crash leaves the old or the new file.
class KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    KeyValueStore() = default;  // in memory only until Open()

    // Opens (or creates) the store file. A file that cannot be read fully is
    // copied aside (name + ".bad-N"), one clear line is logged, and whatever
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

    // Writes the whole store atomically (a store never opened stays in memory
    // and reports success). Returns false (and logs) on failure;
    // the in-memory values stay as they are.
    bool Save();

    const std::map<std::string, Value>& Entries() const { return values_; }
    const std::filesystem::path& File() const { return file_; }
    size_t SaveCount() const { return saveCount_; }

private:
    std::map<std::string, Value> values_;
    std::filesystem::path file_;
    size_t saveCount_ = 0;
};

}  // namespace eng
