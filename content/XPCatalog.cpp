/*
 * Loads the experience tables and answers lookups by wave, experience and level. LevelOf and
 * Threshold are counterparts: the first counts the thresholds passed, the second gives the one
 * that ends a level.
 */
#include "content/XPCatalog.h"

#include <algorithm>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {
XPCatalog BuiltIn() {
    XPCatalog c;
    c.baseXPs = {30};
    c.xpIntervals = {25, 125, 350, 750, 1375, 2275, 3500, 5100, 7125, 9625, 12650, 16250, 20475, 25375, 31000, 1e11};
    return c;
}
}  // namespace

int XPCatalog::BaseXP(int wave) const {
    // Without this guard the upper bound of the clamp would be -1, below its lower bound, and
    // there would be no entry to index.
    if (baseXPs.empty()) return 0;
    return baseXPs[static_cast<size_t>(std::clamp(wave - 1, 0, static_cast<int>(baseXPs.size()) - 1))];
}

int XPCatalog::LevelOf(long long xp) const {
    int level = 1;
    // A threshold counts as soon as it is reached: with the built-in table, 125 experience passes
    // 25 and 125 and gives level 3, while 124 gives level 2.
    for (double t : xpIntervals)
        if (t <= static_cast<double>(xp)) ++level;
    return level;
}

double XPCatalog::Threshold(int level) const {
    if (xpIntervals.empty()) return 1;
    // Level 1 maps to index 0; in the built-in table level 3 ends at 350.
    return xpIntervals[static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(xpIntervals.size()) - 1))];
}

bool XPCatalog::Load(const std::filesystem::path& file, XPCatalog& out, std::string& error) {
    XPCatalog loaded;
    auto read = [&](const json& root) {
        RequireObject(root, "", {"baseXPs", "xpIntervals"});
        const json& base = RequireArray(Member(root, "baseXPs", ""), "baseXPs", 1);
        for (size_t i = 0; i < base.size(); ++i) loaded.baseXPs.push_back(Integer(base[i], Path("baseXPs", i), 0, 1000000));
        const json& steps = RequireArray(Member(root, "xpIntervals", ""), "xpIntervals", 1);
        for (size_t i = 0; i < steps.size(); ++i) {
            const double t = Number(steps[i], Path("xpIntervals", i), 1, 1e12);
            // Equal neighbours are refused too, since a repeated threshold would make LevelOf skip
            // a level. The first entry has nothing to be compared with.
            if (!loaded.xpIntervals.empty() && t <= loaded.xpIntervals.back())
                throw FieldError(Path("xpIntervals", i), "expected rising thresholds");
            loaded.xpIntervals.push_back(t);
        }
    };
    if (!LoadJsonFile(file, read, error)) return false;
    out = std::move(loaded);
    return true;
}

const XPCatalog& XPCatalog::Shipped() {
    // A default catalog has empty lists, so the built-in tables come from a function of their own.
    static const XPCatalog catalog = ShippedContent::Load("gauntlet_xp.json", &Load, XPCatalog{}, &BuiltIn);
    return catalog;
}
