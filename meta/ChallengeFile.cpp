/*
 * Turns the mission list into JSON text and lays such text back over an authored list. LayOver
 * parses, checks the list's shape, reads each mission into a copy, checks the kinds, then clamps
 * the numbers, and only at the end replaces the caller's list. The read helpers throw Refused at
 * the first bad field, and LayOver catches it and turns it into the error text. Missions are
 * matched by position, not by kind.
 */
#include "meta/ChallengeFile.h"

#include <algorithm>

#include "content/MissionCatalog.h"
#include "meta/ChallengeRules.h"
#include "platform/core/Log.h"

using nlohmann::json;

namespace {

// Thrown by the read helpers and caught in LayOver, so it does not leave this code; it carries the
// message with the field's path, such as "Challenges[2].Prize is not a whole number".
struct Refused {
    std::string what;
};

// Null means the key is absent. A key holding a JSON null is present, so the typed readers refuse
// it instead of keeping the authored value. The pointer is valid only while the object lives.
const json* Field(const json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

void ReadInt(const json& o, const char* key, int& out, const std::string& where) {
    const json* v = Field(o, key);
    if (!v) return;
    // A number written with a fraction, even 3.0, is a float to the parser and is refused.
    if (!v->is_number_integer()) throw Refused{where + "." + key + " is not a whole number"};
    // An unsigned value is capped before the cast, since one above the long long range could turn
    // negative. With the clamp below, 5000000000 is read as 2147483647.
    const auto n = v->is_number_unsigned() ? static_cast<long long>(std::min<uint64_t>(v->get<uint64_t>(), INT32_MAX))
                                           : v->get<long long>();
    out = static_cast<int>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

void ReadBool(const json& o, const char* key, bool& out, const std::string& where) {
    const json* v = Field(o, key);
    if (!v) return;
    if (!v->is_boolean()) throw Refused{where + "." + key + " is not true/false"};
    out = v->get<bool>();
}

void ReadMission(const json& o, ChallengeInfo& m, const std::string& where) {
    if (!o.is_object()) throw Refused{where + " is not an object"};
    if (const json* icon = Field(o, "ChallengeIcon")) m.ChallengeIcon = *icon;
    // Starts from the authored kind, so a missing Type keeps it. The range is checked on the plain
    // integer before it is cast to the enum.
    int type = static_cast<int>(m.Type);
    ReadInt(o, "Type", type, where);
    if (type < 0 || type >= MissionCatalog::kKinds) throw Refused{where + ".Type " + std::to_string(type) + " is no kind"};
    m.Type = static_cast<ChallengeType>(type);
    ReadInt(o, "Quantity", m.Quantity, where);
    if (const json* d = Field(o, "MissionDescription")) {
        if (!d->is_string()) throw Refused{where + ".MissionDescription is not a text"};
        m.MissionDescription = d->get<std::string>();
    }
    ReadInt(o, "Prize", m.Prize, where);
    ReadInt(o, "ProgressQuantity", m.ProgressQuantity, where);
    ReadBool(o, "Lock", m.Lock, where);
    ReadBool(o, "Playing", m.Playing, where);
    ReadBool(o, "Played", m.Played, where);
}

// Out-of-range numbers are used as the nearest valid ones, each with a line.
void Clamp(ChallengeInfo& m, const std::string& where) {
    // The lowest target depends on the kind, so Type must already have its final value here.
    const int start = ChallengeRules::StartTarget(m.Type);
    auto clampTo = [&](int& v, int lo, const char* name) {
        if (v >= lo) return;
        eng::Log::Warning("Mission file: " + where + "." + name + " " + std::to_string(v) + " is below " +
                          std::to_string(lo) + "; using " + std::to_string(lo));
        v = lo;
    };
    clampTo(m.Quantity, start, "Quantity");
    clampTo(m.ProgressQuantity, 0, "ProgressQuantity");
    clampTo(m.Prize, 0, "Prize");
}

}  // namespace

std::string ChallengeFile::ToJson(const Challenge& list) {
    json missions = json::array();
    for (const ChallengeInfo& m : list.Challenges)
        missions.push_back({{"ChallengeIcon", m.ChallengeIcon},
                            {"Type", static_cast<int>(m.Type)},
                            {"Quantity", m.Quantity},
                            {"MissionDescription", m.MissionDescription},
                            {"Prize", m.Prize},
                            {"ProgressQuantity", m.ProgressQuantity},
                            {"Lock", m.Lock},
                            {"Playing", m.Playing},
                            {"Played", m.Played}});
    // Writes one compact line. The replace handler swaps invalid UTF-8 in a description for the
    // replacement character, where the default handler would throw.
    return json{{"Challenges", missions}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool ChallengeFile::LayOver(const std::string& text, Challenge& list, std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return error = "not JSON", false;
    if (!root.is_object()) return error = "not a JSON object", false;
    const json* missions = Field(root, "Challenges");
    if (!missions) return true;  // nothing stored over the authored list
    if (!missions->is_array()) return error = "Challenges is not a list", false;
    if (missions->size() != list.Challenges.size())
        return error = "Challenges holds " + std::to_string(missions->size()) + " missions, expected " +
                       std::to_string(list.Challenges.size()),
               false;
    // All reading goes into a copy, so a refusal halfway through the list leaves the caller's
    // missions untouched.
    Challenge laid = list;
    try {
        for (size_t i = 0; i < laid.Challenges.size(); ++i)
            ReadMission((*missions)[i], laid.Challenges[i], "Challenges[" + std::to_string(i) + "]");
    } catch (const Refused& r) {
        return error = r.what, false;
    }
    // The kinds are taken after the overlay, so an entry without a Type counts under its authored
    // kind. Only the type field is filled in for this check.
    std::vector<AuthoredMission> kinds;
    for (const ChallengeInfo& m : laid.Challenges) {
        AuthoredMission kind;
        kind.type = static_cast<int>(m.Type);
        kinds.push_back(kind);
    }
    if (!MissionCatalog::OnePerKind(kinds, error)) return false;
    // Clamping waits until nothing can be refused any more, so a refused file logs no clamp
    // warnings. A stored progress of -4 becomes 0 here.
    for (size_t i = 0; i < laid.Challenges.size(); ++i)
        Clamp(laid.Challenges[i], "Challenges[" + std::to_string(i) + "]");
    list = std::move(laid);
    return true;
}
