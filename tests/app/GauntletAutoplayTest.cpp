// Whole gauntlet runs played by the autoplay: the same seed gives the same
// report, and the rows carry the run's experience, level and power-ups.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/AutoplayCommand.h"
#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

std::string Play(const TempDir& dir, uint64_t seed) {
    Options options;
    options.autoplay = true;
    options.mode = "gauntlet";
    options.runs = 1;
    options.runsGiven = true;
    options.seed = seed;
    options.dataDir = (dir / "data").string();
    std::ostringstream out, progress;
    EXPECT_EQ(AutoplayCommand::Run(options, out, progress), 0) << out.str();
    return out.str();
}

}  // namespace

TEST(GauntletAutoplay, TheSameSeedGivesTheSameReportWithExperienceLevelAndPowerUps) {
    TempDir first("gauntlet_auto_a"), second("gauntlet_auto_b");
    const std::string a = Play(first, 3);
    EXPECT_EQ(a, Play(second, 3));
    std::istringstream in(a);
    std::string header, row;
    std::getline(in, header);
    EXPECT_EQ(header, "run,wave,result,board,enemies,fight_seconds,coins,doubled,revived,xp,xp_level,power_ups");
    int lastXp = -1, rows = 0;
    int firstRunStart = 0;  // power-up levels owned after the first wave
    while (std::getline(in, row) && row[0] != '#') {
        std::vector<std::string> f;
        std::istringstream cells(row);
        for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
        if (f.size() == 11) f.push_back("");  // no power-up yet
        ASSERT_EQ(f.size(), 12u) << row;
        const int xp = std::stoi(f[9]);
        if (f[0] == "1") {
            if (f[2] == "win") {
                EXPECT_GT(xp, lastXp) << row;  // every won wave gains experience
            }
            lastXp = xp;
        }
        if (f[0] == "1" && f[1] == "1")
            for (size_t at = f[11].find(':'); at != std::string::npos; at = f[11].find(':', at + 1))
                firstRunStart += std::stoi(f[11].substr(at + 1));
        ++rows;
    }
    EXPECT_GT(rows, 2);
    EXPECT_GE(firstRunStart, 1);  // the first wave's level-up
}
