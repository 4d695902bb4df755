/*
 * Chooses autoplay's moves in the main mode as driver command strings, from a snapshot of the
 * screens, buttons and board. The static choices depend on the view alone. BoardAction also keeps
 * a purchase count and a set of refused levels, which StartLevel clears, so it must be called for
 * each new level.
 */
#include "app/AutoplayPolicy.h"

#include <algorithm>
#include <functional>
#include <map>

#include "main_mode/EnemySpawnLogic.h"

// Stops the build if one of the two limits is changed without the other.
static_assert(AutoplayPolicy::kPurchasesPerLevel == EnemySpawnLogic::kMaxPurchases);

namespace {

template <class List>
bool Has(const List& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Screens over the board and the control that closes each (see
// docs/ui-catalogue.md).
struct Cover {
    const char* screen;
    const char* button;
};
// Order matters: when several covers show, the first whose button takes presses is the one
// dismissed.
constexpr Cover kCovers[] = {
    {"AdCard", "adCloseButton"},
    {"UnlockBladePanel", "BladesPannelCloseButton"},
    {"BossLevelPanel", "BossLevelSkipButton"},
    {"HardLevelPanel", "HardLevelSkipButton"},
    {"SettingPanel", "SettingCloseButton"},
    {"SkillUnlockPanel", "okButton"},
    {"MissionTutHand", "MissionButton"},  // the button under the hand acknowledges it
    {"CollectionPanel", "CollectionCloseButton"},
    {"ReviewCard", "reviewLaterButton"},
};

}  // namespace

bool AutoplayView::Shows(const std::string& screen) const { return Has(screens, screen); }
bool AutoplayView::CanPress(const std::string& button) const { return Has(buttons, button); }

std::vector<int> AutoplayView::Levels() const {
    std::vector<int> levels;
    for (const Spinner& s : board) levels.push_back(s.level);
    std::sort(levels.begin(), levels.end(), std::greater<>());
    return levels;
}

std::optional<std::string> AutoplayPolicy::Dismissal(const AutoplayView& view) {
    // A cover whose button is not yet pressable is passed over, so a later one in the list may be
    // closed first.
    for (const Cover& c : kCovers)
        if (view.Shows(c.screen) && view.CanPress(c.button)) return std::string("tap ") + c.button;
    return std::nullopt;
}

std::optional<std::string> AutoplayPolicy::ClaimOffer(const AutoplayView& view) {
    if (view.CanPress("bonusClaimButton")) return std::string("tap bonusClaimButton");
    return std::nullopt;
}

std::optional<std::string> AutoplayPolicy::Cast(const AutoplayView& view) {
    // A ready skill whose card cannot be pressed is skipped and does not hold back the ones after
    // it.
    for (const std::string& skill : view.readySkills)
        if (view.CanPress(skill + "Card")) return "tap " + skill + "Card";
    return std::nullopt;
}

bool AutoplayPolicy::BoardCovered(const AutoplayView& view) {
    // Asks only for the screen, not its button. A cover that cannot be closed yet therefore still
    // counts, while Dismissal returns nothing for it.
    return std::any_of(std::begin(kCovers), std::end(kCovers), [&](const Cover& c) { return view.Shows(c.screen); });
}

std::optional<std::string> AutoplayPolicy::BoardAction(const AutoplayView& view) {
    // Slots of each level, lowest slot first (the board lists slots in order).
    std::map<int, std::vector<int>, std::greater<>> slotsByLevel;
    // The map's order puts the highest level first, so the loop below meets the best pair before
    // the others.
    for (const AutoplayView::Spinner& s : view.board) slotsByLevel[s.level].push_back(s.slot);
    // With level 3 in slots 1 and 4 and level 2 in slots 0 and 5, the result is "drag 4 1"; the
    // level 2 pair waits for a later call. Of three equal spinners, the third waits too.
    for (const auto& [level, slots] : slotsByLevel) {
        if (slots.size() < 2 || refused_.count(level)) continue;
        // The farther one onto the nearer one: the result keeps the front slot.
        return "drag " + std::to_string(slots[1]) + " " + std::to_string(slots[0]);
    }
    // Reached only when no pair can be merged, so merges free slots before coins are spent on new
    // spinners.
    if (view.CanPress("Spawn") && static_cast<int>(view.board.size()) < view.slotCount &&
        purchases_ < kPurchasesPerLevel) {
        // Counted when the command is given, not when a spinner appears, so taps that buy nothing
        // also use up the level's limit and the loop of purchases ends.
        ++purchases_;
        return "tap Spawn";
    }
    return std::nullopt;
}
