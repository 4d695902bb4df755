#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The run file "SpinnerSave.json" in the data folder. Writes are buffered in
// memory and reach the disk in Flush(), which the end-of-frame commit calls
// after the settings store: one atomic replace that keeps the file before it
// as "SpinnerSave.json.last-good". Reads see the buffered document first.
class SaveSystem {
public:
    static constexpr const char* kFileName = "SpinnerSave.json";
    static constexpr const char* kLastGoodSuffix = ".last-good";

    static std::filesystem::path SavePath();
    static std::filesystem::path LastGoodPath();
    // Tests point the file elsewhere; empty returns to the data folder.
    static void SetFolderForTests(const std::filesystem::path& folder);

    // Buffers the whole document (written compactly) for the next Flush.
    static void SaveData(const nlohmann::ordered_json& document);
    // The buffered document, else the file, else its last-good copy. An
    // empty or unparsable file is set aside as ".bad-N" with a log line;
    // nullopt when neither file yields a document.
    static std::optional<nlohmann::json> LoadData();
    static bool DoesSaveExist();
    static void DeleteSave();
    // Writes the buffered document, if any. False when the write failed
    // (logged); the document stays buffered for the next try.
    static bool Flush();
    static bool HasPending() { return pending_.has_value(); }

private:
    static std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path, bool setAside);
    static inline std::optional<std::string> pending_;
    static inline std::filesystem::path testFolder_;
};
