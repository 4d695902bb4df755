#pragma once

// Mission kinds, stored as integers.
enum class ChallengeType {
    Kill = 0,
    Merge = 1,
    Complete = 2,
    Watch = 3,
    KillBoss = 4,
    Streak = 5,
    Earn = 6,
    UseMultiplier = 7,
    Spend = 8,
    PlayTime = 9,
};
