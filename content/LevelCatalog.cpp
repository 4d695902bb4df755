/*
 * Reads the difficulty curve into two lists of fixed length and rejects a file whose bosses stand
 * at the wrong positions. Load fills a local catalogue through ReadList and hands it over only
 * when both lists pass. Shipped runs Load on its first call and keeps the result, with Fallback as
 * the substitute. IsBossIndex is the single boss rule behind both the check and the fallback.
 */
#include "content/LevelCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

// Indexes 5, 11, 17 and so on are bosses: (5 + 1) % 6 is 0. In a list of 100 the last one is index
// 95.
bool IsBossIndex(size_t levelIndex) { return (levelIndex + 1) % 6 == 0; }

// Loop entry k serves the level indexes with index mod 6 = k, so in both
// lists the entry at position i is a boss exactly when IsBossIndex(i).
std::vector<DiffucultyLevel> ReadList(const json& root, const char* key, size_t count) {
    const json& list = Member(root, key, "");
    RequireArray(list, key, count);
    // RequireArray sets only a minimum, so a list that is too long is caught here.
    if (list.size() != count) throw FieldError(key, "expected exactly " + std::to_string(count) + " entries");
    std::vector<DiffucultyLevel> out;
    for (size_t i = 0; i < count; ++i) {
        const std::string where = Path(key, i);
        const std::string name = Text(list[i], where);
        const auto level = DiffucultyLevelFromName(name);
        if (!level) throw FieldError(where, "unknown difficulty \"" + name + "\"");
        const bool boss = *level == DiffucultyLevel::boss;
        // Fails both ways: a boss at index 4 and an ordinary tier at index 5 are each refused.
        if (boss != IsBossIndex(i))
            throw FieldError(where, boss ? "boss only on every sixth level" : "every sixth level must be boss");
        out.push_back(*level);
    }
    return out;
}

}  // namespace

bool LevelCatalog::Load(const std::filesystem::path& file, LevelCatalog& out, std::string& error) {
    LevelCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"levelProgression", "levelProgressionLoop"});
            loaded.levelProgression = ReadList(root, "levelProgression", kListedLevels);
            loaded.levelProgressionLoop = ReadList(root, "levelProgressionLoop", kLoopLength);
        },
        error);
    // A throw in the second list leaves `loaded` half filled, so it must not reach `out`.
    if (ok) out = std::move(loaded);
    return ok;
}

LevelCatalog LevelCatalog::Fallback() {
    LevelCatalog c;
    for (size_t i = 0; i < kListedLevels; ++i)
        c.levelProgression.push_back(IsBossIndex(i) ? DiffucultyLevel::boss : DiffucultyLevel::easy);
    for (size_t k = 0; k < kLoopLength; ++k)
        c.levelProgressionLoop.push_back(IsBossIndex(k) ? DiffucultyLevel::boss : DiffucultyLevel::medium);
    return c;
}

const LevelCatalog& LevelCatalog::Shipped() {
    static const LevelCatalog catalog = ShippedContent::Load("levels.json", &Load, LevelCatalog{}, &Fallback);
    return catalog;
}
