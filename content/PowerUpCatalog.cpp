/*
 * Loads the power-up table, in which position and type number agree, and answers questions about
 * types and their stacked values. Load has ReadEntry compare each entry with the type its position
 * demands, and BuiltIn makes a plain table from the same type predicates. The enum order, the name
 * table and those predicates depend on one another and must change together. BlockValue relies on
 * the value layout that ReadEntry enforces.
 */
#include "content/PowerUpCatalog.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

// Indexed by enum value, so the order must match PowerUpTypes. Raising the count without adding a
// name still compiles and leaves a null pointer at the end.
constexpr std::array<const char*, kPowerUpTypeCount> kNames = {
    "critMaster", "sharpCorners", "strongBuild",  "ghostform",    "zap",        "bloodthirst", "survivor",
    "dodge",      "mergeMaster",  "firstBlow",    "minorHealing", "majorHealing", "smallCoins", "spawnUpgrade"};

PowerUpInfo ReadEntry(const json& v, const std::string& where, PowerUpTypes expected) {
    RequireObject(v, where, {"type", "powerUpName", "icon", "description", "maxStackUpCount", "stackedValues"});
    PowerUpInfo p;
    const std::string type = Text(Member(v, "type", where), Path(where, "type"));
    // The entry has to repeat the type that its position implies: the one at index 2 must say
    // strongBuild.
    if (type != PowerUpTypeName(expected))
        throw FieldError(Path(where, "type"), "expected \"" + std::string(PowerUpTypeName(expected)) + "\" in type order");
    p.type = expected;
    p.powerUpName = Text(Member(v, "powerUpName", where), Path(where, "powerUpName"));
    p.icon = GlyphIcon::Read(Member(v, "icon", where), Path(where, "icon"));
    p.description = Text(Member(v, "description", where), Path(where, "description"));
    const std::string maxAt = Path(where, "maxStackUpCount");
    // The firing rules know levels 1 to 3; a higher maximum would let a
    // power-up be claimed to a level at which it never fires.
    p.maxStackUpCount = Integer(Member(v, "maxStackUpCount", where), maxAt, 0, PowerUpCatalog::kMaxLevel);
    // Refuses dodge with a maximum of 0 as well as minorHealing with 1. From here on OneShot(),
    // which looks only at the maximum, agrees with IsOneShotType.
    if (IsOneShotType(expected) != (p.maxStackUpCount == 0))
        throw FieldError(maxAt, IsOneShotType(expected) ? "expected 0 for a one-shot type" : "expected 1 to 3 for a stackable type");
    const std::string valuesAt = Path(where, "stackedValues");
    const json& values = RequireArray(Member(v, "stackedValues", where), valuesAt);
    for (size_t i = 0; i < values.size(); ++i) p.stackedValues.push_back(Number(values[i], Path(valuesAt, i), 0, 100000));
    // Gives 0 values for spawnUpgrade, 1 for the other one-shot types, 6 for two-value types and 3
    // for the rest. The count follows kMaxLevel and not the authored maximum, so an entry that
    // stops at level 1 still lists three values per block.
    const size_t needed = p.OneShot() ? (expected == PowerUpTypes::spawnUpgrade ? 0 : 1)
                                      : static_cast<size_t>(PowerUpCatalog::kMaxLevel * (IsTwoValueType(expected) ? 2 : 1));
    if (p.stackedValues.size() != needed)
        throw FieldError(valuesAt, "expected " + std::to_string(needed) + " values");
    return p;
}

PowerUpCatalog BuiltIn() {
    PowerUpCatalog c;
    for (int i = 0; i < kPowerUpTypeCount; ++i) {
        PowerUpInfo p;
        p.type = static_cast<PowerUpTypes>(i);
        p.powerUpName = kNames[static_cast<size_t>(i)];
        p.maxStackUpCount = IsOneShotType(p.type) ? 0 : PowerUpCatalog::kMaxLevel;
        // OneShot() reads the maximum, so that must be set first. The 6 and 3 match the counts
        // ReadEntry demands while kMaxLevel is 3. One-shot entries stay without values, for which
        // BlockValue returns 0.
        if (!p.OneShot()) p.stackedValues.assign(IsTwoValueType(p.type) ? 6 : 3, 10.0f);
        c.powerUps.push_back(p);
    }
    return c;
}

}  // namespace

// A number outside the enum gets the first type's name, so the result is never null but does not
// reveal a bad number.
const char* PowerUpTypeName(PowerUpTypes type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kPowerUpTypeCount ? kNames[static_cast<size_t>(i)] : "critMaster";
}

std::optional<PowerUpTypes> PowerUpTypeFromName(const std::string& name) {
    for (int i = 0; i < kPowerUpTypeCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return static_cast<PowerUpTypes>(i);
    return std::nullopt;
}

bool IsTwoValueType(PowerUpTypes type) {
    return type == PowerUpTypes::ghostform || type == PowerUpTypes::zap || type == PowerUpTypes::bloodthirst;
}

// Depends on the numbering: the one-shot types are 10 to 13, so a stackable type added after them
// would count as one-shot.
bool IsOneShotType(PowerUpTypes type) { return static_cast<int>(type) >= static_cast<int>(PowerUpTypes::minorHealing); }

// Six values of zap give blocks of 3, and three values of dodge give one block of 3.
int PowerUpInfo::BlockSize() const {
    const int n = static_cast<int>(stackedValues.size());
    return !OneShot() && IsTwoValueType(type) ? n / 2 : n;
}

float PowerUpInfo::BlockValue(int block, int index) const {
    const int size = BlockSize();
    if (size <= 0) return 0;
    // For zap, block 1 and index 1 give 1 * 3 + 1 = 4, the result at level 2. Index 7 is clamped
    // to 2 and gives 5.
    const int at = std::clamp(block, 0, 1) * size + std::clamp(index, 0, size - 1);
    // Asking a one-block type for block 1 runs past the end and yields the last value: dodge at
    // index 0 gives 3, which is not below its size of 3. A positive block size means the list is
    // not empty, so back() is valid.
    return at < static_cast<int>(stackedValues.size()) ? stackedValues[static_cast<size_t>(at)] : stackedValues.back();
}

// Searches by type instead of using the number as a position, so an empty table gives null. The
// pointer refers into `powerUps` and is valid only until that vector is changed or destroyed.
const PowerUpInfo* PowerUpCatalog::Find(PowerUpTypes type) const {
    for (const PowerUpInfo& p : powerUps)
        if (p.type == type) return &p;
    return nullptr;
}

// Checks the raw number before the cast, so -1 or 14 gives null.
const PowerUpInfo* PowerUpCatalog::Find(int type) const {
    return type >= 0 && type < kPowerUpTypeCount ? Find(static_cast<PowerUpTypes>(type)) : nullptr;
}

bool PowerUpCatalog::Load(const std::filesystem::path& file, PowerUpCatalog& out, std::string& error) {
    PowerUpCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"powerUps"});
        const json& list = RequireArray(Member(root, "powerUps", ""), "powerUps", kPowerUpTypeCount);
        // Shorter lists have already failed, so this stops longer ones. Together with the type
        // check by position it ensures that each type appears exactly once.
        if (list.size() != kPowerUpTypeCount) throw FieldError("powerUps", "expected every type once, in type order");
        for (size_t i = 0; i < list.size(); ++i)
            loaded.powerUps.push_back(ReadEntry(list[i], Path("powerUps", i), static_cast<PowerUpTypes>(i)));
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = std::move(loaded);
    return true;
}

const PowerUpCatalog& PowerUpCatalog::Shipped() {
    static const PowerUpCatalog catalog = ShippedContent::Load("powerups.json", &Load, PowerUpCatalog{}, &BuiltIn);
    return catalog;
}
