/*
 * Loads the ordered player and enemy templates and links each player template to the one it merges
 * into. ReadList runs in two passes: ReadTemplate first reads the entries and notes the merge
 * targets by name, then the names are resolved to list indices. Positions matter throughout, since
 * a template's level must be its index plus 1 and a merge leads to the next index. If the file
 * fails, Shipped builds 50 generated templates for each side.
 */
#include "content/SpinnerCatalog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

constexpr int kMaxTemplates = 51;  // "Top1".."Top50" plus "Top100"

// The length test comes first, so text is never empty when begin() + 1 is formed. With the digits
// checked, stoul cannot throw, and six of them fit 32 bits.
eng::Color ReadColor(const json& v, const std::string& where) {
    const std::string text = Text(v, where);
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) throw FieldError(where, "expected a colour \"#rrggbb\", got \"" + text + "\"");
    return eng::Color::Rgb(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Valid level categories: "Top1".."Top50" and "Top100".
bool IsLevelCategory(const std::string& c) {
    // Requiring "Top" at position 0 and at most six characters leaves one to three digits, so stoi
    // below cannot overflow.
    if (c.rfind("Top", 0) != 0 || c.size() < 4 || c.size() > 6) return false;
    // A leading zero is refused so that each level has one spelling: "Top5" passes, "Top05" does
    // not. "Top51" gets past this line and fails the range test.
    if (!std::all_of(c.begin() + 3, c.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) || c[3] == '0') return false;
    const int n = std::stoi(c.substr(3));
    return (n >= 1 && n <= 50) || n == 100;
}

// A merge target that waits for all names to be known, as it stands later in the list than the
// template naming it. `where` keeps the field's path so that a late error still points at the
// right entry.
struct PendingUpper {
    size_t index;
    std::string upperName;
    std::string where;
};

// Reads one entry and checks it against its position. Only player entries have a spawnChar; their
// merge target is appended to uppers and upperForm stays -1 until ReadList resolves it.
SpinnerTemplate ReadTemplate(const json& v, const std::string& w, bool player, std::vector<PendingUpper>& uppers,
                             size_t index) {
    if (player)
        RequireObject(v, w, {"name", "level", "health", "damage", "moveSpeed", "hitReward", "radius", "blades",
                             "primary", "secondary", "spawnChar"});
    else
        RequireObject(v, w, {"name", "level", "health", "damage", "moveSpeed", "hitReward", "radius", "blades",
                             "primary", "secondary"});
    SpinnerTemplate t;
    t.name = Text(Member(v, "name", w), Path(w, "name"));
    if (t.name.empty() || t.name.find('_') != std::string::npos)
        throw FieldError(Path(w, "name"), "must be non-empty and free of \"_\" (the board save splits names at it)");
    t.level = Integer(Member(v, "level", w), Path(w, "level"), 1, kMaxTemplates);
    // Keeps template index = level - 1 true for the whole list, so an entry inserted in the middle
    // means renumbering those after it.
    if (t.level != static_cast<int>(index) + 1)
        throw FieldError(Path(w, "level"), "must be the 1-based position in the list (" + std::to_string(index + 1) + ")");
    t.health = Number(Member(v, "health", w), Path(w, "health"), 1, 1e30);
    t.damage = Number(Member(v, "damage", w), Path(w, "damage"), 0, 1e30);
    t.moveSpeed = Number(Member(v, "moveSpeed", w), Path(w, "moveSpeed"), 0, 100);
    t.hitReward = Number(Member(v, "hitReward", w), Path(w, "hitReward"), 0, 1e9);
    t.radius = Number(Member(v, "radius", w), Path(w, "radius"), 0.1, 3);
    t.blades = Integer(Member(v, "blades", w), Path(w, "blades"), 2, 16);
    t.primary = ReadColor(Member(v, "primary", w), Path(w, "primary"));
    t.secondary = ReadColor(Member(v, "secondary", w), Path(w, "secondary"));
    // An enemy's category follows from its level, and it keeps the SpawnChar defaults: upperForm
    // -1 and maxForm false.
    if (!player) {
        t.spawnChar.currentLevel = "Top" + std::to_string(t.level);
        return t;
    }
    const std::string sw = Path(w, "spawnChar");
    const json& sc = Member(v, "spawnChar", w);
    RequireObject(sc, sw, {"currentLevel", "upperForm", "maxForm"});
    t.spawnChar.currentLevel = Text(Member(sc, "currentLevel", sw), Path(sw, "currentLevel"));
    if (!IsLevelCategory(t.spawnChar.currentLevel))
        throw FieldError(Path(sw, "currentLevel"), "expected \"Top1\"..\"Top50\" or \"Top100\"");
    t.spawnChar.maxForm = Boolean(Member(sc, "maxForm", sw), Path(sw, "maxForm"));
    // For a max form the upperForm field is not read at all, so it may be left out and the index
    // stays -1.
    if (!t.spawnChar.maxForm)
        uppers.push_back({index, Text(Member(sc, "upperForm", sw), Path(sw, "upperForm")), Path(sw, "upperForm")});
    return t;
}

std::vector<SpinnerTemplate> ReadList(const json& root, const char* key, bool player) {
    const json& list = RequireArray(Member(root, key, ""), key, 1);
    if (list.size() > kMaxTemplates) throw FieldError(key, "at most " + std::to_string(kMaxTemplates) + " templates");
    std::vector<SpinnerTemplate> out;
    std::vector<PendingUpper> uppers;
    std::map<std::string, int> byName;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string w = Path(key, i);
        out.push_back(ReadTemplate(list[i], w, player, uppers, i));
        // emplace leaves the map alone when the name exists and returns false in `second`. Unique
        // names are what let a merge target stand for exactly one index.
        if (!byName.emplace(out.back().name, static_cast<int>(i)).second)
            throw FieldError(Path(w, "name"), "duplicate name \"" + out.back().name + "\"");
    }
    // Second pass, once byName covers the whole list. If "Top3" at index 2 names "Top4" at index
    // 3, its upperForm becomes 3.
    for (const PendingUpper& u : uppers) {
        auto it = byName.find(u.upperName);
        if (it == byName.end()) throw FieldError(u.where, "no template named \"" + u.upperName + "\"");
        // Allowing only the next index means a merge goes up exactly one level, and the chain
        // cannot loop or point back.
        if (it->second != static_cast<int>(u.index) + 1)
            throw FieldError(u.where, "must name the next template in the list");
        out[u.index].spawnChar.upperForm = it->second;
    }
    if (player && !out.back().spawnChar.maxForm)
        throw FieldError(Path(key, out.size() - 1) + ".spawnChar.maxForm", "the last template must be the max form");
    return out;
}

// Held when content/spinners.json fails its checks: the game stops at start
// then (ShippedContent), and code that runs without that check still gets
// a plain doubling ladder instead of an empty list.
SpinnerTemplate Generated(int i, bool player) {
    SpinnerTemplate t;
    t.level = i + 1;
    t.name = (player ? "Top" : "Enemy") + std::to_string(t.level);
    // Each level has 1.9 times the health of the one before: 100, 190, 361. Damage stays at a
    // fifth of it.
    t.health = 100.0f * std::pow(1.9f, static_cast<float>(i));
    t.damage = t.health * 0.2f;
    t.hitReward = player ? 1.0f : 0.0f;
    // The integer division makes the look change every five levels: i = 0 to 4 gives radius 0.4
    // and 3 blades, i = 5 gives 0.425 and 4. Blades stop at 10 from i = 35.
    t.radius = 0.4f + 0.025f * static_cast<float>(i / 5);
    t.blades = std::min(3 + i / 5, 10);
    if (!player) t.primary = eng::Color::Rgb(0xeb2332);
    t.spawnChar.currentLevel = "Top" + std::to_string(t.level);
    // upperForm is an index, so i + 1 means the next template. i = 48 gives 49, and the last, i =
    // 49, gives -1 and is the max form.
    t.spawnChar.upperForm = i + 1 < 50 ? i + 1 : -1;
    t.spawnChar.maxForm = i + 1 == 50;
    return t;
}

}  // namespace

// A negative index gives the first template and one past the end the last. The list must hold
// something, which a default-constructed catalogue does not: the upper bound would be -1, below
// clamp's lower bound. Enemy works alike.
const SpinnerTemplate& SpinnerCatalog::Player(int index) const {
    return players_[static_cast<size_t>(std::clamp(index, 0, PlayerCount() - 1))];
}

const SpinnerTemplate& SpinnerCatalog::Enemy(int index) const {
    return enemies_[static_cast<size_t>(std::clamp(index, 0, EnemyCount() - 1))];
}

bool SpinnerCatalog::Load(const std::filesystem::path& file, SpinnerCatalog& out, std::string& error) {
    SpinnerCatalog loaded;
    const bool ok = LoadJsonFile(file,
                                 [&](const json& root) {
                                     RequireObject(root, "", {"players", "enemies"});
                                     loaded.players_ = ReadList(root, "players", true);
                                     loaded.enemies_ = ReadList(root, "enemies", false);
                                 },
                                 error);
    // Both lists are replaced together or not at all, so an error in the enemies also discards the
    // players already read.
    if (ok) out = std::move(loaded);
    return ok;
}

const SpinnerCatalog& SpinnerCatalog::Shipped() {
    static const SpinnerCatalog catalog = ShippedContent::Load("spinners.json", &Load, SpinnerCatalog{}, [] {
        SpinnerCatalog c;
        // The fallback starts from empty lists, so both must be filled here for Player and Enemy
        // to have an entry to return.
        for (int i = 0; i < 50; ++i) {
            c.players_.push_back(Generated(i, true));
            c.enemies_.push_back(Generated(i, false));
        }
        return c;
    });
    return catalog;
}
