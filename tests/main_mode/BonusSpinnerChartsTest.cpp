/*
 * Tests how a bonus spinner offer is chosen: the best spinner picks a chart, a roll in the chart
 * picks an offset, and the offset is taken off the level down to a floor. The roll is passed in as
 * a parameter, so the tests run through all hundred values and compare exact counts instead of
 * sampling.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "main_mode/BonusSpinnerCharts.h"

using Charts = BonusSpinnerCharts;
using Chart = Charts::BonusSpinnerIntervals;

namespace {
// How often each offset comes up over every r from 0 to 99.
std::array<int, 5> Shares(Chart chart, float loss) {
    std::array<int, 5> n{};
    // The returned offset indexes the array directly, so it must lie in 0 to 4. Each r is used
    // once, so the five counts are percentages that add up to 100.
    for (int r = 0; r < 100; ++r) ++n[static_cast<size_t>(Charts::SpinnerLevelChart(chart, loss, r))];
    return n;
}
}  // namespace

TEST(BonusSpinnerCharts, ChartByTheBestSpinner) {
    // The keys sit on the edges of the ranges, such as 2 against 3 and 19 against 20; -1 falls
    // into the lowest chart.
    const std::map<int, Chart> cases{{-1, Chart::twotothree}, {2, Chart::twotothree}, {3, Chart::fourtofive},
                                     {4, Chart::fourtofive},  {5, Chart::sixtoten},   {19, Chart::eleventotwenty},
                                     {20, Chart::plustwenty}, {25, Chart::plustwenty}};
    for (const auto& [h, chart] : cases) EXPECT_EQ(Charts::GetBonusSpinnerInterval(h), chart) << h;
}

TEST(BonusSpinnerCharts, OffsetSharesFollowTheLossShare) {
    EXPECT_EQ(Shares(Chart::twotothree, 0), (std::array<int, 5>{100, 0, 0, 0, 0}));
    EXPECT_EQ(Shares(Chart::fourtofive, 0), (std::array<int, 5>{35, 65, 0, 0, 0}));
    EXPECT_EQ(Shares(Chart::fourtofive, 1), (std::array<int, 5>{100, 0, 0, 0, 0}));
    EXPECT_EQ(Shares(Chart::plustwenty, 0), (std::array<int, 5>{10, 10, 15, 30, 35}));
    EXPECT_EQ(Shares(Chart::plustwenty, 1), (std::array<int, 5>{60, 40, 0, 0, 0}));
    EXPECT_EQ(Shares(Chart::sixtoten, 0), (std::array<int, 5>{10, 25, 65, 0, 0}));
}

// The spawn-level floor holds for every offset, 0 included: an offer below
// the spawn level would be dropped by the next board restore.
TEST(BonusSpinnerCharts, OfferNeverBelowTheSpawnLevel) {
    EXPECT_EQ(Charts::OfferLevel(2, 0, 3), 3);
    EXPECT_EQ(Charts::OfferLevel(10, 0, 3), 10);
    EXPECT_EQ(Charts::OfferLevel(4, 1, 0), 3);
    // 4 - 3 gives 1, which the floor raises to 2.
    EXPECT_EQ(Charts::OfferLevel(4, 3, 2), 2);
}

TEST(BonusSpinnerCharts, CooldownAfterAnUnclaimedOffer) {
    std::map<float, int> win, lose;
    for (int r = 0; r < 100; ++r) {
        ++win[Charts::TimeAfterNotClaiming(0, r)];
        ++lose[Charts::TimeAfterNotClaiming(1, r)];
    }
    EXPECT_EQ(win, (std::map<float, int>{{5.0f, 25}, {10.0f, 50}, {15.0f, 25}}));
    EXPECT_EQ(lose, (std::map<float, int>{{5.0f, 100}}));
}
