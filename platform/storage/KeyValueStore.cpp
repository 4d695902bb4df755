#include "platform/storage/KeyValueStore.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoreText.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// One warning line per bad file: which file, what was wrong, what survived
// and where the original bytes went.
void ReportBadFile(const fs::path& file, const StoreDecodeResult& decoded, const fs::path& aside) {
    std::string text = "storage: store file '" + file.string() + "' is damaged: " + decoded.problems.front();
    if (decoded.problems.size() > 1) text += " (and " + std::to_string(decoded.problems.size() - 1) + " more problems)";
    text += "; kept " + std::to_string(decoded.entries.size()) + " readable entries; ";
    text += aside.empty() ? std::string("could not keep a copy of the bad file")
                          : "bad file copied to '" + aside.string() + "'";
    Log::Warning(text);
}

template <typename T>
const T* Find(const std::map<std::string, KeyValueStore::Value>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool KeyValueStore::Open(const fs::path& file) {
    file_ = file;
    values_.clear();
    std::string error;
    if (!EnsureWritableFolder(file.parent_path(), error)) {
        Log::Error("storage: cannot open store '" + file.string() + "': " + error);
        return false;
    }
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;  // first run
    auto text = ReadFile(file);
    if (!text) {
        // Unreadable: move it out of the way so the next Save cannot destroy it.
        fs::path aside = MoveAside(file);
        Log::Warning("storage: store file '" + file.string() + "' cannot be read; starting empty" +
                     (aside.empty() ? std::string() : "; moved to '" + aside.string() + "'"));
        return true;
    }
    StoreDecodeResult decoded = DecodeStore(*text);
    if (!decoded.problems.empty()) ReportBadFile(file, decoded, CopyAside(file));
    values_ = std::move(decoded.entries);
    return true;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    const auto* v = Find<int32_t>(values_, key);
    return v ? *v : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const auto* v = Find<float>(values_, key);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const auto* v = Find<std::string>(values_, key);
    return v ? *v : def;
}

void KeyValueStore::SetInt(const std::string& key, int32_t v) { values_[key] = v; }
void KeyValueStore::SetFloat(const std::string& key, float v) { values_[key] = v; }
void KeyValueStore::SetString(const std::string& key, const std::string& v) { values_[key] = v; }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void KeyValueStore::DeleteKey(const std::string& key) { values_.erase(key); }
void KeyValueStore::DeleteAll() { values_.clear(); }

bool KeyValueStore::Save() {
    if (file_.empty()) {
        // An in-memory store (tests, before boot) has nowhere to write.
        ++saveCount_;
        return true;
    }
    if (!WriteFileAtomic(file_, EncodeStore(values_))) {
        Log::Error("storage: saving store '" + file_.string() + "' failed; values kept in memory");
        return false;
    }
    ++saveCount_;
    return true;
}

}  // namespace eng
