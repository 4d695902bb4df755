#include "platform/storage/KeyValueStore.h"

#include <cstring>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoreText.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// What one store file on disk holds.
struct StoreFile {
    bool present = false;
    std::string problem;  // empty = sound
    bool readable = true;  // false: the bytes could not be (or were not) read
    std::map<std::string, KeyValueStore::Value> entries;
};

StoreFile ReadStoreFile(const fs::path& path) {
    StoreFile f;
    std::error_code ec;
    if (!fs::exists(path, ec)) return f;
    f.present = true;
    const auto size = fs::file_size(path, ec);
    if (!ec && size > KeyValueStore::kMaxFileBytes) {
        f.problem = "it is " + std::to_string(size) + " bytes, above the limit of " +
                    std::to_string(KeyValueStore::kMaxFileBytes) + " bytes";
        f.readable = false;
        return f;
    }
    const auto text = ReadFile(path);
    if (!text) {
        f.problem = "it cannot be read";
        f.readable = false;
        return f;
    }
    StoreDecodeResult decoded = DecodeStore(*text);
    if (!decoded.problems.empty()) {
        f.problem = decoded.problems.front();
        if (decoded.problems.size() > 1)
            f.problem += " (and " + std::to_string(decoded.problems.size() - 1) + " more problems)";
    }
    f.entries = std::move(decoded.entries);
    return f;
}

// Keeps the damaged bytes for a person to look at: a readable file is copied
// (it is replaced right after), one too large or unreadable is moved.
fs::path KeepAside(const fs::path& path, const StoreFile& f) { return f.readable ? CopyAside(path) : MoveAside(path); }

bool SameValue(const KeyValueStore::Value& a, const KeyValueStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;  // -0 and NaN payloads are values too
    }
    return a == b;
}

const char* TypeName(const KeyValueStore::Value& v) {
    return std::holds_alternative<int32_t>(v) ? "int" : std::holds_alternative<float>(v) ? "float" : "text";
}

template <typename T>
constexpr const char* TypeNameOf() {
    if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else return "text";
}

}  // namespace

fs::path KeyValueStore::LastGoodFile() const {
    fs::path p = file_;
    p += ".last-good";
    return p;
}

bool KeyValueStore::Open(const fs::path& file) {
    file_ = file;
    values_.clear();
    revision_ = committed_ = failed_ = 0;
    std::string error;
    if (!EnsureWritableFolder(file.parent_path(), error)) {
        Log::Error("storage: cannot open store '" + file.string() + "': " + error);
        return false;
    }
    std::error_code ec;
    fs::path staleTmp = file;
    staleTmp += ".tmp";
    fs::remove(staleTmp, ec);  // left by a save that a crash interrupted
    MoveAsideIfNotAFile(file, "store file");
    MoveAsideIfNotAFile(LastGoodFile(), "store's last-good copy");
    Load(file);
    return true;
}

void KeyValueStore::Load(const fs::path& file) {
    StoreFile main = ReadStoreFile(file);
    if (main.present && main.problem.empty()) {
        values_ = std::move(main.entries);
        return;
    }
    StoreFile lastGood = ReadStoreFile(LastGoodFile());
    const bool useLastGood = lastGood.present && lastGood.problem.empty();
    if (!main.present) {
        // A first run, or a first commit cut short; a whole last-good copy wins.
        if (useLastGood) values_ = std::move(lastGood.entries);
        if (useLastGood) Log::Info("storage: store '" + file.string() + "' is missing; using its last-good copy");
        if (useLastGood) Changed();
        return;
    }
    const fs::path aside = KeepAside(file, main);
    std::string text = "storage: store file '" + file.string() + "' is damaged: " + main.problem + "; ";
    if (useLastGood) {
        values_ = std::move(lastGood.entries);
        text += "restored " + std::to_string(values_.size()) + " entries from the last-good copy; ";
    } else {
        values_ = std::move(main.entries);
        text += "no sound last-good copy, kept " + std::to_string(values_.size()) + " readable entries; ";
    }
    text += aside.empty() ? std::string("could not keep a copy of the bad file")
                          : "bad file kept as '" + aside.string() + "'";
    Log::Warning(text);
    // Repair now, each in one atomic step, so that neither a kill nor the
    // next commit's swap can make the damaged file the last-good copy.
    std::error_code ec;
    if (useLastGood) {
        fs::rename(LastGoodFile(), file, ec);
        if (!ec) return;
    }
    if (WriteFileAtomic(file, EncodeStore(values_))) fs::remove(LastGoodFile(), ec);
    else Changed();  // the next commit tries again
}

template <typename T>
const T* KeyValueStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    if (!v && wrongTypeReported_.insert(key).second)
        Log::Warning("storage: key '" + key + "' holds " + TypeName(it->second) + " but is read as " +
                     TypeNameOf<T>() + "; the reader's default is used");
    return v;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    const auto* v = Find<int32_t>(key);
    return v ? *v : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const auto* v = Find<float>(key);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : def;
}

void KeyValueStore::Assign(const std::string& key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, v)) return;  // no change, no commit
    values_[key] = std::move(v);
    wrongTypeReported_.erase(key);
    Changed();
}

void KeyValueStore::SetInt(const std::string& key, int32_t v) { Assign(key, v); }
void KeyValueStore::SetFloat(const std::string& key, float v) { Assign(key, v); }
void KeyValueStore::SetString(const std::string& key, const std::string& v) { Assign(key, v); }
bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) != 0) Changed();
}

void KeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    Changed();
}

bool KeyValueStore::Save() { return deferred_ || Commit(); }

bool KeyValueStore::Commit() {
    if (revision_ == committed_) return true;
    if (revision_ == failed_) return false;  // nothing new to try since the failure
    if (file_.empty()) {
        // An in-memory store (tests, before boot) has nowhere to write.
        committed_ = revision_;
        ++saveCount_;
        return true;
    }
    std::string error;
    if (!ReplaceKeepingPrevious(file_, LastGoodFile(), EncodeStore(values_), error)) {
        // One line when saving starts to fail (a full disk, say), not one per commit.
        if (failed_ == 0)
            Log::Error("storage: saving store '" + file_.string() + "' failed: " + error +
                       "; values kept in memory and retried with the next change");
        failed_ = revision_;
        return false;
    }
    if (failed_ != 0) Log::Info("storage: store '" + file_.string() + "' saved again");
    failed_ = 0;
    committed_ = revision_;
    ++saveCount_;
    return true;
}

}  // namespace eng
