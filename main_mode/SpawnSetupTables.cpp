/*
 * Builds line-up records by adding a reference level S to fixed offset tables, and picks the level
 * interval for a single enemy of a line-up. Build makes one record per difficulty, MakeDifficulty
 * one per edge case and MakeBands one per board band, with the enemy count partly drawn from rng.
 * GetSpawnSetupInterval later reads the finished intervals in order, so their order within a cell
 * matters.
 */
#include "main_mode/SpawnSetupTables.h"

#include <array>
#include <vector>

#include "platform/core/Random.h"

namespace {

// An interval as offsets from S, with its spinner count.
struct Offsets {
    // A count of 99 exceeds the largest spawnCount made here, 7, so such an interval takes all
    // remaining enemies.
    int low, high, count;
};
using Cell = std::vector<Offsets>;
// [edge case none, guaranteedLoss, guaranteedwin][board band]
using DifficultyTable = std::array<std::array<Cell, 4>, 3>;

// With S = 5, no edge case and the second band, the first enemy gets level 5 and the others come
// from 3 to 4. Cells without a 99 entry stand in the first band, where their counts add up to the
// 2 enemies spawned.
const DifficultyTable kEasy{{
    {{{{-1, -1, 1}, {-3, -2, 1}}, {{0, 0, 1}, {-2, -1, 99}}, {{0, 0, 1}, {-2, -1, 99}}, {{0, 0, 3}, {-2, -1, 99}}}},
    {{{{0, 0, 1}, {-1, -1, 99}}, {{0, 0, 2}, {-2, -1, 99}}, {{0, 0, 3}, {-2, -1, 99}}, {{0, 0, 4}, {-2, -1, 99}}}},
    {{{{-2, -1, 99}}, {{-2, -1, 1}, {-3, -2, 99}}, {{0, 0, 1}, {-2, -1, 99}}, {{0, 0, 2}, {-2, -1, 99}}}},
}};
const DifficultyTable kMedium{{
    {{{{0, 0, 1}, {-3, -2, 99}},
      {{0, 0, 1}, {-1, -1, 1}, {-2, -1, 99}},
      {{0, 0, 1}, {-1, -1, 1}, {-3, -2, 99}},
      {{0, 0, 3}, {-1, -1, 1}, {-3, -2, 99}}}},
    {{{{0, 0, 99}},
      {{0, 0, 2}, {-1, -1, 99}},
      {{0, 0, 3}, {-1, -1, 1}, {-3, -2, 99}},
      {{1, 1, 1}, {0, 0, 2}, {-1, -1, 1}, {-3, -2, 99}}}},
    {{{{-2, -1, 99}}, {{-1, -1, 1}, {-2, -1, 99}}, {{0, 0, 1}, {-1, -1, 1}, {-2, -1, 99}}, {{0, 0, 2}, {-2, -1, 99}}}},
}};
// An offset of 1 puts an enemy above the reference level: with S = 5 it gets level 6.
const DifficultyTable kHard{{
    {{{{0, 0, 1}, {-1, -1, 1}},
      {{0, 0, 3}, {-2, -1, 99}},
      {{1, 1, 1}, {0, 0, 1}, {-1, -1, 1}, {-2, -1, 99}},
      {{1, 1, 1}, {0, 0, 4}, {-2, -1, 99}}}},
    {{{{1, 1, 1}, {0, 0, 99}},
      {{1, 1, 1}, {0, 0, 2}, {-2, -1, 99}},
      {{1, 1, 1}, {0, 0, 3}, {-2, -1, 99}},
      {{1, 1, 1}, {0, 0, 3}, {-2, -1, 99}}}},
    {{{{-1, -1, 2}},
      {{-1, -1, 2}, {-3, -2, 99}},
      {{0, 0, 1}, {-1, -1, 1}, {-3, -2, 99}},
      {{0, 0, 1}, {-1, -1, 2}, {-3, -2, 99}}}},
}};

SpinnerLevelIntervalSetups MakeSetups(int S, const Cell& cell, int spawnCount) {
    SpinnerLevelIntervalSetups s;
    s.spawnCount = spawnCount;
    // Each call fills a new list of its own, so records of different cells never share intervals.
    for (const Offsets& o : cell) s.intervalSetups->push_back({S + o.low, S + o.high, o.count});
    return s;
}

BoardPositionSetup MakeBands(int S, const std::array<Cell, 4>& row, bool singleOnSmallBoard, eng::Random& rng) {
    const int small = singleOnSmallBoard ? 1 : 2;
    // Both counts are drawn on each call, which makes 18 draws per Build. Adding, removing or
    // reordering a draw changes the line-ups that follow from the same random state.
    const int middle = rng.RangeInclusive(3, 4);
    const int large = rng.RangeInclusive(5, 6);
    return {MakeSetups(S, row[0], small), MakeSetups(S, row[1], middle), MakeSetups(S, row[2], large),
            MakeSetups(S, row[3], 7)};
}

SpawnDifficultySetup MakeDifficulty(int S, const DifficultyTable& table, bool easy, eng::Random& rng) {
    SpawnDifficultySetup d;
    d.noneCase = MakeBands(S, table[0], false, rng);
    d.guaranteedLoss = MakeBands(S, table[1], false, rng);
    // Only an easy level with a guaranteed win sends a single enemy at a small board.
    d.guaranteedwin = MakeBands(S, table[2], easy, rng);
    return d;
}

}  // namespace

BaseSpawnSetup SpawnSetupTables::Build(int S, eng::Random& rng) {
    BaseSpawnSetup base;
    base.EasySetup = MakeDifficulty(S, kEasy, true, rng);
    // Copied, not built again, because a second build would draw other counts.
    base.veryEasySetup = base.EasySetup;
    base.mediumSetup = MakeDifficulty(S, kMedium, false, rng);
    base.hardSetup = MakeDifficulty(S, kHard, false, rng);
    return base;
}

SpinnerLevelInterval SpawnSetupTables::GetSpawnSetupInterval(const SpinnerLevelIntervalSetups& setup, int spawnIndex) {
    const auto& list = *setup.intervalSetups;
    // An empty list gives the default interval, level 0 to 0.
    if (list.empty()) return {};
    int sum = 0;
    for (const SpinnerLevelInterval& interval : list) {
        sum += interval.spinnerCount;
        // With counts 1, 1 and 99, index 0 stops at sum 1, index 1 at sum 2 and index 4 at sum
        // 101, so the third interval serves index 2 onwards. With only 1 and 1, index 2 finds no
        // match and falls back to the first.
        if (sum >= spawnIndex + 1) return interval;
    }
    return list.front();
}
