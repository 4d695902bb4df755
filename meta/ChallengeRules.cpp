/*
 * Works out mission targets, prizes and texts from a mission's kind, its target and its place in
 * the list. No state is kept: Raise changes the mission passed in, and the rest only compute.
 * MissionIndex turns a target back into the number of steps above its start, which SlotPrize uses
 * to make later missions pay more. The divisors there must therefore agree with the target growth
 * in kRaise.
 */
#include "meta/ChallengeRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>

#include "content/MissionCatalog.h"
#include "foundation/Extension.h"

namespace {

struct RaiseStep {
    int quantity;
    int prize;
};

// By kind: the target's growth and the stored prize's growth per completion.
constexpr std::array<RaiseStep, 10> kRaise = {{{3, 10}, {6, 10}, {1, 20}, {1, 20}, {1, 30},
                                                {1, 25}, {5000, 50}, {1, 50}, {10000, 50}, {120, 100}}};
// By list position: the base and step of the prize's index term.
constexpr std::array<int, 10> kBase = {20, 20, 20, 20, 30, 25, 50, 40, 50, 50};
constexpr std::array<int, 10> kStep = {10, 10, 20, 20, 30, 25, 50, 50, 50, 100};
// For a position outside 0 to 9, where the step is 0, so the mission index adds nothing to the
// prize.
constexpr int kOtherBase = 50;
// Targets stay far below INT_MAX, so raising never overflows.
constexpr int kMaxQuantity = 1'000'000'000;

// Clamped to 0 to 9, so a damaged kind still indexes the ten-entry tables in bounds.
size_t Kind(ChallengeType type) { return static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 9)); }

// Callers add in 64 bits first and narrow through this, so a sum too large stops at the int limit
// instead of wrapping.
int64_t Clamp32(int64_t v) { return std::clamp<int64_t>(v, INT_MIN, INT_MAX); }

}  // namespace

int ChallengeRules::StartTarget(ChallengeType type) { return MissionCatalog::kStartTarget[Kind(type)]; }

int ChallengeRules::MissionIndex(ChallengeType type, int quantity) {
    // Below its start (a damaged file) a target counts as the start: an index of 0.
    const int q = std::max(quantity, StartTarget(type));
    // Integer division drops a partial step: a Merge target of 13 gives (13 - 1) / 6 = 2, and so
    // does 18.
    switch (type) {
        case ChallengeType::Kill: return (q - 3) / 3;
        case ChallengeType::Merge: return (q - 1) / 6;
        case ChallengeType::Complete:
        case ChallengeType::Watch:
        case ChallengeType::Streak: return q - 2;
        case ChallengeType::KillBoss:
        case ChallengeType::UseMultiplier: return q - 1;
        case ChallengeType::Earn: return (q - 1000) / 5000;
        case ChallengeType::Spend: return (q - 10000) / 10000;
        case ChallengeType::PlayTime: return (q - 300) / 120;
    }
    // Reached only for a value that is none of the kinds above.
    return 0;
}

int ChallengeRules::SlotPrize(const std::string& description, ChallengeType type, int levelIndex, int position,
                              int indexQuantity) {
    // The first mission is recognised by its text and pays a flat 50, whatever the level or
    // position. The comparison ignores case because slots hold their descriptions in upper case.
    if (SameDescription(description, kFirstMission)) return 50;
    const bool listed = position >= 0 && position < 10;
    const int64_t base = listed ? kBase[static_cast<size_t>(position)] : kOtherBase;
    const int64_t step = listed ? kStep[static_cast<size_t>(position)] : 0;
    const int64_t r = base + step * MissionIndex(type, indexQuantity);
    // At position 4 with a mission index of 2, r is 30 + 30 * 2 = 90. With level index 5 and a
    // kind whose remainder is 1, the prize is 60 + 30 * 6 + 90 = 330. A negative level counts as
    // 0.
    const int64_t prize = 60 + 30 * (int64_t{std::max(levelIndex, 0)} + static_cast<int>(type) % 3) + r;
    return static_cast<int>(Clamp32(prize));
}

// Moves a completed mission to its next target. The Lock, Playing and Played flags are left for
// the caller to set.
void ChallengeRules::Raise(ChallengeInfo& mission) {
    const RaiseStep step = kRaise[Kind(mission.Type)];
    // At the cap the target stops growing, while the stored prize still rises with each
    // completion.
    mission.Quantity = std::min(SaturatingAdd(mission.Quantity, step.quantity), kMaxQuantity);
    // Must follow the new Quantity, since the text contains the target.
    mission.MissionDescription = Describe(mission.Type, mission.Quantity);
    mission.Prize = SaturatingAdd(mission.Prize, step.prize);
    mission.ProgressQuantity = 0;
}

std::string ChallengeRules::Describe(ChallengeType type, int q) {
    const std::string n = std::to_string(q);
    const std::string coins = Extension::FormatFloatWithPrefix(q, true, true);
    switch (type) {
        case ChallengeType::Kill: return "Kill " + n + " Spinners";
        case ChallengeType::Merge: return "Merge " + n + " Spinners";
        case ChallengeType::Complete: return "Complete " + n + " Levels";
        case ChallengeType::Watch: return "Watch " + n + " Ads";
        case ChallengeType::KillBoss: return "Kill " + n + " Boss";
        case ChallengeType::Streak: return "Win " + n + " Levels in a row";
        case ChallengeType::Earn: return "Earn " + coins + " Cash";
        case ChallengeType::UseMultiplier: return "Use Coin Multiplier " + n + " Times";
        case ChallengeType::Spend: return "Spend " + coins + " Cash";
        // The target is in seconds and the division drops any rest: 420 reads as 7 minutes.
        case ChallengeType::PlayTime: return "Play Game for " + std::to_string(q / 60) + " Minutes";
    }
    return n;
}

bool ChallengeRules::CountsCoins(ChallengeType type) {
    return type == ChallengeType::Earn || type == ChallengeType::Spend;
}

int ChallengeRules::SaturatingAdd(int a, int b) { return static_cast<int>(Clamp32(int64_t{a} + b)); }

std::string ChallengeRules::Upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes of
    // non-ASCII text can have where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool ChallengeRules::SameDescription(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }
