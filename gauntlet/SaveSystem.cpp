/*
 * Keeps the run document as text in the static pending_ buffer and moves it to disk when the
 * frame's commit calls Flush. SaveData replaces the buffer, LoadData tries the buffer, the main
 * file and the last-good copy in that order, and Flush empties the buffer after a successful
 * write. Both paths come from SavePath, so the test folder redirects the copy along with the main
 * file.
 */
#include "gauntlet/SaveSystem.h"

#include "foundation/DeferredFiles.h"
#include "foundation/GameServices.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace {
// A run document is a few kilobytes; anything far larger is damage.
constexpr size_t kMaxFileBytes = 1 << 20;
}  // namespace

fs::path SaveSystem::SavePath() {
    const fs::path& folder = testFolder_.empty() ? GameServices::dataFolder() : testFolder_;
    return folder / kFileName;
}

fs::path SaveSystem::LastGoodPath() { return fs::path(SavePath().string() + kLastGoodSuffix); }

void SaveSystem::SetFolderForTests(const fs::path& folder) {
    testFolder_ = folder;
    pending_.reset();
}

void SaveSystem::SaveData(const nlohmann::ordered_json& document) {
    // The frame's commit point writes the run file after the store, like
    // every feature file.
    static const bool registered = [] {
        DeferredFiles::Register("run file", [] { Flush(); });
        return true;
    }();
    (void)registered;
    // The new text replaces what was buffered, so of several saves in one frame the last one
    // reaches the disk.
    pending_ = document.dump();
}

std::optional<nlohmann::json> SaveSystem::ReadDocument(const fs::path& path, bool setAside) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    if (eng::MoveAsideIfNotAFile(path, "the run save")) return std::nullopt;
    const std::optional<std::string> text = eng::ReadFile(path);
    std::optional<nlohmann::json> doc;
    if (text && text->size() <= kMaxFileBytes) {
        doc = nlohmann::json::parse(*text, nullptr, false);
        // Parsing runs with exceptions off, so bad text comes back as a discarded value; an array,
        // a bare number or an empty {} is refused too.
        if (doc->is_discarded() || !doc->is_object() || doc->empty()) doc.reset();
    }
    if (!doc) {
        eng::Log::Warning("Gauntlet save " + path.filename().string() + " is empty or unreadable" +
                          (setAside ? ", set aside" : ""));
        if (setAside) eng::MoveAside(path);
    }
    return doc;
}

std::optional<nlohmann::json> SaveSystem::LoadData() {
    if (pending_) return nlohmann::json::parse(*pending_);
    std::error_code ec;
    // Asked before ReadDocument, which may move a damaged file aside; asked afterwards, damage
    // would also be logged as a missing file.
    const bool mainExisted = fs::exists(SavePath(), ec);
    if (auto doc = ReadDocument(SavePath(), true)) return doc;
    if (!mainExisted) eng::Log::Error("Save file not found.");
    if (auto doc = ReadDocument(LastGoodPath(), false)) {
        eng::Log::Info("Gauntlet save restored from its last-good copy");
        return doc;
    }
    return std::nullopt;
}

bool SaveSystem::DoesSaveExist() {
    std::error_code ec;
    return pending_.has_value() || fs::is_regular_file(SavePath(), ec);
}

// The last-good copy has to go as well, or the next LoadData would bring the deleted run back.
void SaveSystem::DeleteSave() {
    pending_.reset();
    std::error_code ec;
    if (!fs::remove(SavePath(), ec)) eng::Log::Warning("Save file not found.");
    fs::remove(LastGoodPath(), ec);
}

bool SaveSystem::Flush() {
    if (!pending_) return true;
    std::string error;
    if (!eng::ReplaceKeepingPrevious(SavePath(), LastGoodPath(), *pending_, error)) {
        eng::Log::Error("Gauntlet save not written: " + error);
        return false;
    }
    pending_.reset();
    return true;
}
