#include "content/ShippedContent.h"

#include "content/BoardLayout.h"
#include "content/BossCatalog.h"
#include "content/GauntletCatalog.h"
#include "content/LevelCatalog.h"
#include "content/NameLists.h"
#include "content/SoundCatalog.h"
#include "content/SpinnerCatalog.h"
#include "content/TuningCatalog.h"

namespace {
std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}
}  // namespace

const std::vector<std::string>& ShippedContent::Files() {
    static const std::vector<std::string> files = {"board.json", "bosses.json", "gauntlet.json", "levels.json", "names.txt",
                                                   "nameswithflags.json", "sounds.json", "spinners.json",
                                                   "tuning.json"};
    return files;
}

bool ShippedContent::Check(std::string& error) {
    BoardLayout::Shipped();
    BossCatalog::Shipped();
    GauntletCatalog::Shipped();
    LevelCatalog::Shipped();
    NameLists::ShippedNames();
    NameLists::ShippedNamesWithFlags();
    SoundCatalog::Shipped();
    SpinnerCatalog::Shipped();
    TuningCatalog::Shipped();
    if (Failures().empty()) return true;
    error = Failures().front();
    return false;
}

void ShippedContent::ReportFailure(const std::string& error) { Failures().push_back(error); }
