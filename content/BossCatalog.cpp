/*
 * Loads the list of bosses and hands them out by index. Load runs ReadBoss on each entry, which
 * reads the body first and then the attacks, whose allowed reach depends on the body. A single bad
 * boss fails the whole file, and the caller's catalog is then left as it was.
 */
#include "content/BossCatalog.h"

#include <algorithm>
#include <cctype>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

eng::Color ReadColor(const json& v, const std::string& where) {
    const std::string text = Text(v, where);
    // The length is tested first, so text[0] and the range after it are valid. The cast to
    // unsigned char matters because isxdigit is undefined for negative char values. Once this
    // passes, stoul always gets six hex digits and can't throw.
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) throw FieldError(where, "expected a colour \"#rrggbb\"");
    return eng::Color::Rgb(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

BossAttackKind ReadKind(const json& v, const std::string& where) {
    const std::string kind = Text(v, where);
    if (kind == "hammer") return BossAttackKind::hammer;
    if (kind == "blade") return BossAttackKind::blade;
    if (kind == "spike") return BossAttackKind::spike;
    throw FieldError(where, "unknown attack kind \"" + kind + "\" (hammer, blade, spike)");
}

void ReadAttacks(const json& v, const std::string& w, BossTemplate& b) {
    RequireObject(v, w, {"kind", "count", "reach", "size", "damage"});
    b.attackKind = ReadKind(Member(v, "kind", w), Path(w, "kind"));
    b.attackCount = Integer(Member(v, "count", w), Path(w, "count"), 1, 8);
    // The reach starts at the boss's own radius, so the centre of a part can't lie inside the
    // body: a radius of 1 allows 1 to 5. ReadBoss must therefore set the radius before it calls
    // this.
    b.attackReach = Number(Member(v, "reach", w), Path(w, "reach"), b.radius, 5);
    b.attackSize = Number(Member(v, "size", w), Path(w, "size"), 0.1, 2);
    b.attackDamage = Number(Member(v, "damage", w), Path(w, "damage"), 0, 100);
}

BossTemplate ReadBoss(const json& v, const std::string& w) {
    RequireObject(v, w, {"name", "radius", "bodySides", "primary", "secondary", "spinDegreesPerSecond", "attacks"});
    BossTemplate b;
    b.name = Text(Member(v, "name", w), Path(w, "name"));
    b.radius = Number(Member(v, "radius", w), Path(w, "radius"), 0.3, 3);
    b.bodySides = Integer(Member(v, "bodySides", w), Path(w, "bodySides"), 3, 12);
    b.primary = ReadColor(Member(v, "primary", w), Path(w, "primary"));
    b.secondary = ReadColor(Member(v, "secondary", w), Path(w, "secondary"));
    b.spinDegreesPerSecond = Number(Member(v, "spinDegreesPerSecond", w), Path(w, "spinDegreesPerSecond"), -720, 720);
    ReadAttacks(Member(v, "attacks", w), Path(w, "attacks"), b);
    return b;
}

}  // namespace

// An index below 0 gives the first boss and one past the end gives the last. The list must not be
// empty, since the upper bound would then be -1; Load demands at least one entry.
const BossTemplate& BossCatalog::Boss(int index) const {
    return bosses_[static_cast<size_t>(std::clamp(index, 0, Count() - 1))];
}

bool BossCatalog::Load(const std::filesystem::path& file, BossCatalog& out, std::string& error) {
    BossCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"bosses"});
            const json& list = RequireArray(Member(root, "bosses", ""), "bosses", 1);
            for (size_t i = 0; i < list.size(); ++i) loaded.bosses_.push_back(ReadBoss(list[i], Path("bosses", i)));
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const BossCatalog& BossCatalog::Shipped() {
    static const BossCatalog catalog = ShippedContent::Load("bosses.json", &Load, BossCatalog{}, [] {
        BossCatalog c;
        // One boss is enough to keep Boss() valid; apart from the name it uses the template's
        // initial values.
        c.bosses_ = {BossTemplate{.name = "Boss_Crusher"}};
        return c;
    });
    return catalog;
}
