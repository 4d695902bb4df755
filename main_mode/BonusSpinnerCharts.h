#pragma once

// The draws behind a bonus spinner offer. l is the recent loss share
// (1 - win rate, 0..1) and r a whole number 0..99.
class BonusSpinnerCharts {
public:
    enum class BonusSpinnerIntervals { twotothree = 0, fourtofive = 1, sixtoten = 2, eleventotwenty = 3, plustwenty = 4 };

    // Chart by the best board spinner's template index h.
    static BonusSpinnerIntervals GetBonusSpinnerInterval(int highest);
    // How many levels below the best spinner the offer is (0..4).
    static int SpinnerLevelChart(BonusSpinnerIntervals chart, float loss, int r);
    // The offer's template index: never below the spawn level, for every
    // offset (an offer below it would be dropped by the next restore).
    static int OfferLevel(int highest, int offset, int spawnLevel);
    // Seconds to the next offer after an unclaimed one: 5, 10 or 15.
    static float TimeAfterNotClaiming(float loss, int r);
};
