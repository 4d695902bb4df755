/*
 * Turns the abilities' JSON into a checked catalogue and answers lookups by type. Load hands each
 * list entry to ReadEntry together with the type its position demands, so the order of the list is
 * part of the format. The three blocks of level values lie in one flat list, which the level
 * getters reach through AbilityInfo::At. Shipped keeps one catalogue for the whole process, with
 * BuiltIn as its stand-by.
 */
#include "content/AbilityCatalog.h"

#include <algorithm>
#include <array>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

// Indexed by the enum's value, so the order must follow AbilityTypes. ReadEntry compares the
// file's "type" with these texts as well, so renaming one also changes what the file must say.
constexpr std::array<const char*, kAbilityTypeCount> kNames = {"freeze", "heal", "frenzy", "fireBlast"};
constexpr int kBlocks = 3;
constexpr int kCatalogued = 3;  // freeze, heal, frenzy

AbilityInfo ReadEntry(const json& v, const std::string& where, AbilityTypes expected) {
    RequireObject(v, where, {"type", "icon", "description", "lockedText", "maxStackUpCount", "stackedValues"});
    AbilityInfo a;
    const std::string type = Text(Member(v, "type", where), Path(where, "type"));
    // The type comes from the position and the text merely confirms it: entry 1 must say "heal",
    // or loading stops here.
    if (type != AbilityTypeName(expected))
        throw FieldError(Path(where, "type"), "expected \"" + std::string(AbilityTypeName(expected)) + "\" in bar order");
    a.type = expected;
    a.icon = GlyphIcon::Read(Member(v, "icon", where), Path(where, "icon"));
    a.description = Text(Member(v, "description", where), Path(where, "description"));
    a.lockedText = Text(Member(v, "lockedText", where), Path(where, "lockedText"));
    // Upgrades price, cap and show "MAXED" at a fixed level; an entry with
    // another maximum would disagree with them.
    const std::string maxAt = Path(where, "maxStackUpCount");
    a.maxStackUpCount = Integer(Member(v, "maxStackUpCount", where), maxAt, 1, 1000);
    if (a.maxStackUpCount != AbilityCatalog::kMaxLevel)
        throw FieldError(maxAt, "expected " + std::to_string(AbilityCatalog::kMaxLevel));
    const std::string valuesAt = Path(where, "stackedValues");
    const json& values = RequireArray(Member(v, "stackedValues", where), valuesAt);
    // With 10 levels this asks for 30 values: indices 0 to 9 strength, 10 to 19 charge, 20 to 29
    // frenzy bonus.
    if (values.size() != static_cast<size_t>(kBlocks * a.maxStackUpCount))
        throw FieldError(valuesAt, "expected " + std::to_string(kBlocks * a.maxStackUpCount) + " values (three blocks)");
    for (size_t i = 0; i < values.size(); ++i) a.stackedValues.push_back(Number(values[i], Path(valuesAt, i), 0, 1000));
    // A charge of 0 would leave a card empty for ever.
    for (int l = 1; l <= a.maxStackUpCount; ++l)
        if (a.GetSecondStackedValue(l) <= 0)
            throw FieldError(Path(valuesAt, static_cast<size_t>(a.maxStackUpCount + l - 1)), "expected a charge above 0");
    return a;
}

// Gives every level of every block 0.05, so lookups stay in range and the charge stays above 0.
// Icons and texts keep their defaults.
AbilityCatalog BuiltIn() {
    AbilityCatalog c;
    for (int i = 0; i < kCatalogued; ++i) {
        AbilityInfo a;
        a.type = static_cast<AbilityTypes>(i);
        a.stackedValues.assign(kBlocks * AbilityCatalog::kMaxLevel, 0.05f);
        c.abilities.push_back(a);
    }
    return c;
}

}  // namespace

// A value outside the enum yields "freeze" rather than reading past the table.
const char* AbilityTypeName(AbilityTypes type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAbilityTypeCount ? kNames[static_cast<size_t>(i)] : "freeze";
}

// An empty list gives 0. Otherwise level 0 asks for index -1 and gets the first value, and
// GetThirdStackedValue(11) with 10 levels asks for index 30 and gets 29, the last.
float AbilityInfo::At(int index) const {
    if (stackedValues.empty()) return 0;
    return stackedValues[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(stackedValues.size()) - 1))];
}

const AbilityInfo* AbilityCatalog::Find(AbilityTypes type) const {
    for (const AbilityInfo& a : abilities)
        if (a.type == type) return &a;
    return nullptr;
}

// The range is checked before the cast, so -1 or 4 gives null. A 3 passes the check but finds no
// entry in a catalogue filled by Load.
const AbilityInfo* AbilityCatalog::Find(int type) const {
    return type >= 0 && type < kAbilityTypeCount ? Find(static_cast<AbilityTypes>(type)) : nullptr;
}

// Fills a local catalogue first, so a failure halfway leaves `out` as it was.
bool AbilityCatalog::Load(const std::filesystem::path& file, AbilityCatalog& out, std::string& error) {
    AbilityCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"abilities"});
        const json& list = RequireArray(Member(root, "abilities", ""), "abilities", kCatalogued);
        if (list.size() != kCatalogued) throw FieldError("abilities", "expected exactly freeze, heal, frenzy");
        for (size_t i = 0; i < list.size(); ++i)
            loaded.abilities.push_back(ReadEntry(list[i], Path("abilities", i), static_cast<AbilityTypes>(i)));
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = std::move(loaded);
    return true;
}

const AbilityCatalog& AbilityCatalog::Shipped() {
    static const AbilityCatalog catalog = ShippedContent::Load("abilities.json", &Load, AbilityCatalog{}, &BuiltIn);
    return catalog;
}
