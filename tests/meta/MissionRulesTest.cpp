/*
 * Checks the mission rules as plain functions, with no game running: the prize of a slot, the step
 * that raises a finished mission, and the share shown by the fill bar. Raise changes the mission
 * it is given, so its tests build one and read the same object afterwards.
 */
#include <gtest/gtest.h>

#include "meta/ChallengeItem.h"
#include "meta/ChallengeRules.h"

TEST(MissionRules, SlotPrizesFollowTheTableAndNeverGoBelowTheStart) {
    struct Case {
        const char* description;
        ChallengeType type;
        int level, position, quantity, prize;
    };
    // The first two rows differ only in quantity: a target of 6 instead of 3 adds 10, so 380
    // becomes 390.
    const Case cases[] = {
        {"Kill 6 Spinners", ChallengeType::Kill, 10, 0, 6, 390},
        {"Kill 3 Spinners", ChallengeType::Kill, 10, 0, 3, 380},
        {"merge spinners ONCE", ChallengeType::Merge, 40, 0, 1, 50},
        // A damaged target below its start counts as the start: index 0, not negative.
        {"Kill 0 Spinners", ChallengeType::Kill, 0, 0, 0, 80},
        {"Spend", ChallengeType::Spend, 0, 8, -5, 60 + 30 * 2 + 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChallengeRules::SlotPrize(c.description, c.type, c.level, c.position, c.quantity), c.prize)
            << c.description;
    EXPECT_EQ(ChallengeRules::MissionIndex(ChallengeType::Earn, 0), 0);
}

namespace {
ChallengeInfo Of(ChallengeType type, int quantity, int progress = 0) {
    ChallengeInfo m;
    m.Type = type;
    m.Quantity = quantity;
    m.ProgressQuantity = progress;
    return m;
}
}  // namespace

TEST(MissionRules, RaisingGrowsTargetPrizeAndDescription) {
    // Starts complete at 3 of 3, so the zero read below shows that Raise resets the progress.
    ChallengeInfo kill = Of(ChallengeType::Kill, 3, 3);
    ChallengeRules::Raise(kill);
    EXPECT_EQ(kill.Quantity, 6);
    EXPECT_EQ(kill.ProgressQuantity, 0);
    EXPECT_EQ(kill.Prize, 10);
    EXPECT_EQ(kill.MissionDescription, "Kill 6 Spinners");
    // Targets are in seconds and the text in minutes: 420 / 60 = 7.
    ChallengeInfo play = Of(ChallengeType::PlayTime, 300);
    ChallengeRules::Raise(play);
    EXPECT_EQ(play.Quantity, 420);
    EXPECT_EQ(play.MissionDescription, "Play Game for 7 Minutes");
    ChallengeInfo earn = Of(ChallengeType::Earn, 1000);
    ChallengeRules::Raise(earn);
    EXPECT_EQ(earn.MissionDescription, "Earn 6M Cash");
    ChallengeInfo huge = Of(ChallengeType::Spend, 2'000'000'000);
    ChallengeRules::Raise(huge);  // saturates, never wraps
    EXPECT_GT(huge.Quantity, 0);
}

TEST(MissionRules, TheFillBarNeverDividesByZero) {
    EXPECT_EQ(ChallengeItem::Fill(5, 0), 0.0f);
    EXPECT_EQ(ChallengeItem::Fill(5, -3), 0.0f);
    // Within range the share is plain division, 1 / 2; 9 / 2 would be 4.5 and is held at a full
    // bar.
    EXPECT_EQ(ChallengeItem::Fill(1, 2), 0.5f);
    EXPECT_EQ(ChallengeItem::Fill(9, 2), 1.0f);
}
