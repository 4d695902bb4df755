#include "content/ShippedContent.h"

#include "content/AdvertCatalog.h"
#include "content/BoardLayout.h"
#include "content/BossCatalog.h"
#include "content/LevelCatalog.h"
#include "content/NameLists.h"
#include "content/NotificationCatalog.h"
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
    static const std::vector<std::string> files = {"adverts.json", "board.json", "bosses.json", "levels.json", "names.txt",
                                                   "nameswithflags.json", "notifications.json", "sounds.json", "spinners.json",
                                                   "tuning.json"};
    return files;
}

bool ShippedContent::Check(std::string& error) {
    AdvertCatalog::Shipped();
    BoardLayout::Shipped();
    BossCatalog::Shipped();
    LevelCatalog::Shipped();
    NameLists::ShippedNames();
    NameLists::ShippedNamesWithFlags();
    NotificationCatalog::Shipped();
    SoundCatalog::Shipped();
    SpinnerCatalog::Shipped();
    TuningCatalog::Shipped();
    if (Failures().empty()) return true;
    error = Failures().front();
    return false;
}

void ShippedContent::ReportFailure(const std::string& error) { Failures().push_back(error); }
