#pragma once
#include <vector>

#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiImage;
class UiText;
}  // namespace eng

// One row of a rank list.
struct RankEntry {
    eng::Object* entryParent = nullptr;
    eng::UiImage* flag = nullptr;
    eng::UiText* playerName = nullptr;
    eng::UiText* playerRank = nullptr;
    bool player = false;
};

// The invented, local rank list: rows of drawn nicknames and flags around
// the player, who climbs 2n - 6 places (n rows) each time the list shows.
// The rank never falls below 1.
class RankSystem : public CustomSingleton<RankSystem> {
public:
    static constexpr const char* RankKey = "_RankScore";
    static constexpr float kRollSeconds = 2.0f;
    std::vector<RankEntry> enemyRankPlayers;  // display order, top first; the player's place stays empty
    RankEntry playerRankEntry;                // drawn above the list, climbing into its place
    eng::Object* panel = nullptr;
    int rankOfTheFirstPlayerOnTheLeaderboard = 0;
    int playerRankBeforeRankUp = 0;
    int playerRankAfter = 0;

    // Reads "_RankScore", storing the authored start rank when it is missing.
    static int GetPlayerRank();
    static int GetRankInterval() { return 2; }
    // The rank after one showing with `rows` rows, and the first row's rank.
    static int RankAfterShowing(int rank, int rows);
    static int FirstRowRank(int rankAfter);

    void ShowList();
    void RandomizeEntries();
    void Update() override;  // the rank-up animation

private:
    float rollClock_ = -1;
    float liftFrom_ = 0, liftTo_ = 0;  // the player's row, reference pixels
};
