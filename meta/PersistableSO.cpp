/*
 * Holds the mission list in one static record shared by all callers, while an instance adds only a
 * file name. Missions() loads the list on demand and returns it by reference; callers change it in
 * place and then call SaveData, which marks it. WritePending, registered once with DeferredFiles,
 * turns a marked list into bytes and replaces the file.
 */
#include "meta/PersistableSO.h"

#include "content/MissionCatalog.h"
#include "foundation/DeferredFiles.h"
#include "foundation/GameServices.h"
#include "meta/BinaryStringRecord.h"
#include "meta/ChallengeFile.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr const char* kDefaultName = "Challenges";

struct Persisted {
    std::filesystem::path path;  // the file the list belongs to
    Challenge list;
    bool loaded = false;
    bool dirty = false;
    // The bytes this process last wrote to `path` (empty: none since it was
    // read), so a list marked changed that is the same costs no write.
    std::string written;
};

// A function-local static is built on first use and lives until the process ends, so the list
// survives scene changes.
Persisted& State() {
    static Persisted state;
    return state;
}

std::filesystem::path LastGood(const std::filesystem::path& path) {
    return std::filesystem::path(path.string() + ".last-good");
}

// One file's list; false when it is missing or unreadable (set aside then).
bool TryLoad(const std::filesystem::path& path, Challenge& list) {
    const auto bytes = eng::ReadFile(path);
    if (!bytes) {
        eng::MoveAsideIfNotAFile(path, "mission file");
        return false;
    }
    std::string text, error;
    // The file is laid over a copy, so a failure halfway leaves the caller's list untouched.
    // LoadFrom relies on this when it tries the last-good file, or keeps the authored list, after
    // a failed read.
    Challenge laid = list;
    if (BinaryStringRecord::Unwrap(*bytes, text, error) && ChallengeFile::LayOver(text, laid, error)) {
        list = std::move(laid);
        return true;
    }
    const std::filesystem::path aside = eng::MoveAside(path);
    eng::Log::Warning("Mission file " + path.filename().string() + " unreadable (" + error + "); set aside as " +
                      aside.filename().string());
    return false;
}

void EnsureLoaded(const std::filesystem::path& path) {
    Persisted& s = State();
    // Changes not yet written belong to this folder's file: memory is newer.
    if (s.loaded && s.path == path && s.dirty) return;
    s.path = path;
    s.list = PersistableSO::LoadFrom(path);
    s.loaded = true;
    s.dirty = false;
    // With no bytes on record, the first save after a read writes the file even if the list is
    // unchanged.
    s.written.clear();
}

}  // namespace

Challenge PersistableSO::Authored() {
    Challenge list;
    for (const AuthoredMission& a : MissionCatalog::Shipped().missions()) {
        ChallengeInfo m;
        m.ChallengeIcon = a.icon;
        // A plain numeric cast: the catalog's type numbers have to match the order of
        // ChallengeType.
        m.Type = static_cast<ChallengeType>(a.type);
        m.Quantity = a.quantity;
        m.MissionDescription = a.description;
        m.Prize = a.prize;
        m.ProgressQuantity = a.progress;
        m.Lock = a.lock;
        m.Playing = a.playing;
        m.Played = a.played;
        list.Challenges.push_back(std::move(m));
    }
    return list;
}

Challenge PersistableSO::LoadFrom(const std::filesystem::path& path) {
    Challenge list = Authored();
    if (TryLoad(path, list)) {
        eng::Log::Info("Missions loaded from " + path.filename().string());
    } else if (std::filesystem::exists(LastGood(path)) && TryLoad(LastGood(path), list)) {
        eng::Log::Info("Missions loaded from the last-good copy of " + path.filename().string());
    } else {
        eng::Log::Info("Missions start from the authored list");
    }
    return list;
}

// "Challenges" becomes "Challenges_0.pso" in the current data folder.
std::filesystem::path PersistableSO::FileOf(const std::string& name) {
    return GameServices::dataFolder() / (name + "_0.pso");
}

// The path is worked out on each call, so a changed data folder leads to a reload. A reload
// replaces the contents, so references to single missions should not be kept across calls.
Challenge& PersistableSO::Missions() {
    Persisted& s = State();
    const std::filesystem::path path = FileOf(kDefaultName);
    if (!s.loaded || s.path != path) EnsureLoaded(path);
    return s.list;
}

void PersistableSO::OnEnable() {
    // A static initializer runs once per process, so enabling the object again in a later scene
    // does not register the writer twice.
    static const bool registered = [] {
        DeferredFiles::Register("missions", &PersistableSO::WritePending);
        return true;
    }();
    (void)registered;
    EnsureLoaded(FileOf(persisterName));
}

void PersistableSO::SaveData() {
    // Loading has to come before marking, because EnsureLoaded clears the dirty flag when it reads
    // a file.
    Missions();
    State().dirty = true;
}

void PersistableSO::WritePending() {
    Persisted& s = State();
    if (!s.loaded || !s.dirty) return;
    std::string bytes = BinaryStringRecord::Wrap(ChallengeFile::ToJson(s.list));
    // Cleared before the comparison, so a marked but unchanged list is not turned into bytes again
    // on the next call. A failed write sets it again.
    s.dirty = false;
    if (bytes == s.written) return;  // the file holds this already
    std::string error;
    if (!eng::ReplaceKeepingPrevious(s.path, LastGood(s.path), bytes, error)) {
        eng::Log::Warning("Mission file not written: " + error);
        s.dirty = true;  // the next frame tries again
        return;
    }
    s.written = std::move(bytes);
    eng::Log::Info("Missions saved");
}

void PersistableSO::RemoveData() {
    std::error_code ec;
    std::filesystem::remove(FileOf(persisterName), ec);
    std::filesystem::remove(LastGood(FileOf(persisterName)), ec);
    // Makes the next access read afresh, and until then WritePending skips the list, so pending
    // changes do not bring the deleted file back.
    State().loaded = false;
    State().written.clear();
    eng::Log::Info("Mission files removed");
}
