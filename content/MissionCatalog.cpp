/*
 * Loads the starting missions and the slot count, and holds the list to one mission per kind. Load
 * passes each entry through ReadMission, then the whole list through OnePerKind, and replaces the
 * caller's catalogue only when all of it passed. Problems inside the callback travel as a thrown
 * FieldError and leave Load as false with an error text.
 */
#include "content/MissionCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

AuthoredMission ReadMission(const json& v, const std::string& w) {
    RequireObject(v, w, {"icon", "type", "quantity", "description", "prize", "progress", "lock", "playing", "played"});
    AuthoredMission m;
    m.icon = Text(Member(v, "icon", w), Path(w, "icon"));
    m.type = Integer(Member(v, "type", w), Path(w, "type"), 0, MissionCatalog::kKinds - 1);
    // The type must be read before the quantity because it selects the lower bound: kind 6 needs a
    // quantity of at least 1000. Its own range check above keeps this index inside the table.
    const int start = MissionCatalog::kStartTarget[static_cast<size_t>(m.type)];
    m.quantity = Integer(Member(v, "quantity", w), Path(w, "quantity"), start, 1'000'000'000);
    m.description = Text(Member(v, "description", w), Path(w, "description"));
    if (m.description.empty()) throw FieldError(Path(w, "description"), "must not be empty");
    m.prize = Integer(Member(v, "prize", w), Path(w, "prize"), 0, 1'000'000);
    // The quantity is the upper bound here, so it has to be read first. Progress equal to the
    // quantity is accepted.
    m.progress = Integer(Member(v, "progress", w), Path(w, "progress"), 0, m.quantity);
    m.lock = Boolean(Member(v, "lock", w), Path(w, "lock"));
    m.playing = Boolean(Member(v, "playing", w), Path(w, "playing"));
    m.played = Boolean(Member(v, "played", w), Path(w, "played"));
    return m;
}

}  // namespace

// Checks the range of each type itself, before using it as an index, so a list that did not come
// through ReadMission can be passed too.
bool MissionCatalog::OnePerKind(const std::vector<AuthoredMission>& list, std::string& error) {
    std::array<int, kKinds> seen{};
    for (const AuthoredMission& m : list) {
        if (m.type < 0 || m.type >= kKinds) {
            error = "unknown mission kind " + std::to_string(m.type);
            return false;
        }
        if (++seen[static_cast<size_t>(m.type)] > 1) {
            error = "mission kind " + std::to_string(m.type) + " appears twice (one mission per kind)";
            return false;
        }
    }
    // With no repeats and no kind out of range, a length of ten proves that each kind is present.
    // Nine different kinds pass the loop and fail here.
    if (list.size() != static_cast<size_t>(kKinds)) {
        error = "needs one mission of each of the " + std::to_string(kKinds) + " kinds";
        return false;
    }
    return true;
}

bool MissionCatalog::Load(const std::filesystem::path& file, MissionCatalog& out, std::string& error) {
    MissionCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"slots", "missions"});
            loaded.slots_ = Integer(Member(root, "slots", ""), "slots", 1, kKinds);
            const json& list = RequireArray(Member(root, "missions", ""), "missions", 1);
            for (size_t i = 0; i < list.size(); ++i)
                loaded.missions_.push_back(ReadMission(list[i], Path("missions", i)));
            std::string kinds;
            if (!OnePerKind(loaded.missions_, kinds)) throw FieldError("missions", kinds);
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const MissionCatalog& MissionCatalog::Shipped() {
    // The substitute is a default catalogue: no missions and 3 slots.
    static const MissionCatalog catalog = ShippedContent::Load("missions.json", &Load, MissionCatalog{}, [] { return MissionCatalog{}; });
    return catalog;
}
