/*
 * Fills a leaderboard around the player's new rank and animates the player's own row climbing into
 * it. ShowList settles everything up front: RandomizeEntries works out both ranks, fills the rows
 * and stores the new rank, then the start and end heights are measured. Update merely plays the
 * change, with rollClock_ below 0 meaning that nothing is running, so closing the list early does
 * not lose the new rank.
 */
#include "meta/RankSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "content/RankCatalog.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/StoredRange.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {
// Where the player's row sits once the list has settled: the second row,
// or the first once the player is at the top.
int PlayerRow(int rankAfter) { return rankAfter > RankSystem::GetRankInterval() ? 1 : 0; }
constexpr float kLiftScale = 1.3f;
constexpr float kLiftSeconds = 0.5f;
}  // namespace

// The first call stores the start rank, so the key exists from then on. The value read back is
// held to 1 or more.
int RankSystem::GetPlayerRank() {
    eng::KeyValueStore& store = SettingsStore::Get();
    if (!store.HasKey(RankKey)) store.SetInt(RankKey, RankCatalog::Shipped().startRank);
    const IntSetting rank{RankKey, RankCatalog::Shipped().startRank};
    return StoredRange::Read(rank, 1, INT32_MAX);
}

// A lower number is a better rank: rank 100 with 5 rows gives 100 + 6 - 10 = 96, while rank 3
// gives -1, raised to 1. The 64-bit sum keeps ranks near the int limit from overflowing.
int RankSystem::RankAfterShowing(int rank, int rows) {
    const int64_t after = int64_t{rank} + 6 - 2 * int64_t{rows};
    return static_cast<int>(std::clamp<int64_t>(after, 1, INT32_MAX));
}

// PlayerRow gives 1 only when the rank exceeds the interval, so the subtraction cannot bring the
// first row below rank 1.
int RankSystem::FirstRowRank(int rankAfter) { return rankAfter - GetRankInterval() * PlayerRow(rankAfter); }

void RankSystem::RandomizeEntries() {
    const RankCatalog& authored = RankCatalog::Shipped();
    // A nickname for every row: never more rows than the table holds.
    const int n = static_cast<int>(std::min(enemyRankPlayers.size(), authored.nicknames.size()));
    const int r = GetPlayerRank();
    playerRankBeforeRankUp = r;
    playerRankAfter = RankAfterShowing(r, std::max(n, 1));
    rankOfTheFirstPlayerOnTheLeaderboard = FirstRowRank(playerRankAfter);
    const std::vector<std::string> names = Extension::GetRandomStrings(authored.nicknames, n);
    const int playerRow = PlayerRow(playerRankAfter);
    for (int i = 0; i < static_cast<int>(enemyRankPlayers.size()); ++i) {
        RankEntry& row = enemyRankPlayers[static_cast<size_t>(i)];
        row.player = i == playerRow;
        // Rows past the table stay hidden; the player's place is left open
        // for the player's own row, which climbs into it.
        if (row.entryParent) row.entryParent->SetActive(i < n);
        // names holds entries for the first n rows, so hidden rows must not reach the lookups
        // below.
        if (i >= n) continue;
        // Widened to 64 bits because a rank near the int limit plus several intervals would
        // overflow.
        const int64_t rank = int64_t{rankOfTheFirstPlayerOnTheLeaderboard} + int64_t{GetRankInterval()} * i;
        if (row.playerRank) row.playerRank->text = row.player ? "" : "#" + std::to_string(rank);
        if (row.playerName) row.playerName->text = row.player ? "" : names[static_cast<size_t>(i)];
        if (row.flag) row.flag->object().SetActive(!row.player);
        if (row.flag && !row.player && !authored.flags.empty())
            row.flag->color = authored.flags[static_cast<size_t>(
                GameRandom::Get().Range(0, static_cast<int>(authored.flags.size())))];
    }
    if (playerRankEntry.playerName) playerRankEntry.playerName->text = "YOU";
    // Starts at the old rank; Update rolls the text to the new one.
    if (playerRankEntry.playerRank) playerRankEntry.playerRank->text = "#" + std::to_string(r);
    // Stored before the animation plays, so each showing of the list moves the rank on from the
    // previous result.
    SettingsStore::Get().SetInt(RankKey, playerRankAfter);
}

void RankSystem::ShowList() {
    if (panel) panel->SetActive(true);
    // Has to run before the heights are measured, since it sets the player flag and the active
    // state that the loop reads.
    RandomizeEntries();
    rollClock_ = 0;
    // The player's row climbs from the bottom of the list to its place.
    liftFrom_ = liftTo_ = 0;
    // The largest y among the visible rows is the bottom of the list. With rows at 0, 80 and 160
    // and the player second, the climb goes from 160 to 80.
    for (const RankEntry& row : enemyRankPlayers) {
        auto* rect = row.entryParent ? row.entryParent->GetComponent<eng::RectTransform>() : nullptr;
        if (!rect || !row.entryParent->activeSelf()) continue;
        if (row.player) liftTo_ = rect->anchoredPosition.y;
        liftFrom_ = std::max(liftFrom_, rect->anchoredPosition.y);
    }
    if (playerRankEntry.entryParent) playerRankEntry.entryParent->SetActive(true);
}

void RankSystem::Update() {
    if (rollClock_ < 0) return;
    rollClock_ += engine().time.unscaledDeltaTime;
    // Two phases share one clock: the row grows for kLiftSeconds, then climbs for kRollSeconds.
    // The clamp holds roll at 0 during the first phase.
    const float lift = std::min(rollClock_ / kLiftSeconds, 1.0f);
    const float roll = std::clamp((rollClock_ - kLiftSeconds) / kRollSeconds, 0.0f, 1.0f);
    // Fast at first, slow at the end: half the roll time gives 0.75 of the way.
    const float eased = 1 - (1 - roll) * (1 - roll);
    RankEntry& row = playerRankEntry;
    if (auto* rect = row.entryParent ? row.entryParent->GetComponent<eng::RectTransform>() : nullptr) {
        // The scale reaches 1.15 after 0.25 seconds, stays at 1.3 during the climb and drops back
        // to 1 at the end.
        rect->localScale = roll >= 1 ? 1.0f : 1.0f + (kLiftScale - 1.0f) * lift;
        rect->anchoredPosition.y = liftFrom_ + (liftTo_ - liftFrom_) * eased;
    }
    // From rank 100 to 96, an eased value of 0.75 shows 97.
    const double shown = playerRankBeforeRankUp + (playerRankAfter - playerRankBeforeRankUp) * double{eased};
    if (row.playerRank) row.playerRank->text = "#" + std::to_string(static_cast<long long>(std::llround(shown)));
    // Stops after the last frame has been applied with roll at 1, so the row rests exactly at its
    // place and final rank.
    if (roll >= 1) rollClock_ = -1;
}
