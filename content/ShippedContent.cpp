#include "content/ShippedContent.h"

#include <functional>
#include <utility>

#include "content/BoardLayout.h"
#include "content/BossCatalog.h"
#include "content/JsonFields.h"
#include "content/LevelCatalog.h"
#include "content/NameLists.h"
#include "content/SoundCatalog.h"
#include "content/SpinnerCatalog.h"
#include "content/TuningCatalog.h"

namespace {

using Loader = std::function<bool(const std::filesystem::path&, std::string&)>;

// Loads into a throw-away value: the check reads the files as they are now,
// whatever a catalogue may have cached.
template <class T>
Loader Into(bool (*load)(const std::filesystem::path&, T&, std::string&)) {
    return [load](const std::filesystem::path& file, std::string& error) {
        T value;
        return load(file, value, error);
    };
}

const std::vector<std::pair<std::string, Loader>>& Loaders() {
    static const std::vector<std::pair<std::string, Loader>> loaders = {
        {"board.json", Into(&BoardLayout::Load)},
        {"bosses.json", Into(&BossCatalog::Load)},
        {"levels.json", Into(&LevelCatalog::Load)},
        {"names.txt", Into(&NameLists::LoadNames)},
        {"nameswithflags.json", Into(&NameLists::LoadNamesWithFlags)},
        {"sounds.json", Into(&SoundCatalog::Load)},
        {"spinners.json", Into(&SpinnerCatalog::Load)},
        {"tuning.json", Into(&TuningCatalog::Load)},
    };
    return loaders;
}

}  // namespace

const std::vector<std::string>& ShippedContent::Files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const auto& [name, load] : Loaders()) names.push_back(name);
        return names;
    }();
    return files;
}

bool ShippedContent::Check(std::string& error) {
    const std::filesystem::path folder = content::ContentFolder();
    for (const auto& [name, load] : Loaders())
        if (!load(folder / name, error)) return false;
    return true;
}
