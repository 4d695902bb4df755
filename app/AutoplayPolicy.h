#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

// What autoplay sees of the game between two actions: the names the driver's
// `state` lists and the board.
struct AutoplayView {
    struct Spinner {
        int slot = 0;
        int level = 0;
        float health = 0;
    };
    std::vector<std::string> screens;
    std::vector<std::string> buttons;  // visible and interactable
    std::vector<Spinner> board;
    std::vector<std::string> readySkills;  // owned skills whose card is full
    int slotCount = 12;

    bool Shows(const std::string& screen) const;
    bool CanPress(const std::string& button) const;
    // Spinner levels, highest first.
    std::vector<int> Levels() const;
};

// The rules autoplay plays by, as driver commands: dismiss what covers the
// board, claim a bonus offer (with a watched video), merge the highest equal
// pair, buy while the coin button shows and a slot is free (up to a number
// a level), then fight; in
// the fight cast every skill as soon as its card is full; after every third
// win claim the multiplier.
class AutoplayPolicy {
public:
    static constexpr int kClaimEveryNthWin = 3;

    // The tap that closes a screen covering the board, when one shows and its
    // button takes presses.
    static std::optional<std::string> Dismissal(const AutoplayView& view);
    // "tap bonusClaimButton" while an offer is on the board: every offer is
    // claimed (the runner scripts the video's success first).
    static std::optional<std::string> ClaimOffer(const AutoplayView& view);
    // "tap <skill>Card" for the first ready card, in card order.
    static std::optional<std::string> Cast(const AutoplayView& view);
    // True while a screen that keeps the pointer off the board shows.
    static bool BoardCovered(const AutoplayView& view);
    // Purchases a level at most. The enemy side's budget counts no more than
    // this many (EnemySpawnLogic::kMaxPurchases); past the price's ceiling a
    // wallet of billions would otherwise buy for longer than the level's
    // preparation may take. 100 purchases and their merges fit in it.
    static constexpr int kPurchasesPerLevel = 100;

    // "drag FROM TO" for the highest mergeable pair, else "tap Spawn" while it
    // shows, a slot is free and the level's purchases allow, else nothing:
    // the board is ready to fight. Each "tap Spawn" counts as a purchase.
    std::optional<std::string> BoardAction(const AutoplayView& view);
    // A drag of two spinners of `level` changed nothing (the last level does
    // not merge): leave that level alone until the next level starts.
    void RefuseMerge(int level) { refused_.insert(level); }
    void StartLevel() {
        refused_.clear();
        purchases_ = 0;
    }
    // Claim the multiplier (with a watched video) on this win?
    static bool ClaimMultiplier(int winsSoFar) { return winsSoFar > 0 && winsSoFar % kClaimEveryNthWin == 0; }

private:
    std::set<int> refused_;
    int purchases_ = 0;  // "tap Spawn" actions this level
};
