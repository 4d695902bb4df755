/*
 * Pure functions that turn a loss share and a drawn number into an offer's level and the delay
 * after an unclaimed one. The best spinner picks a chart, the chart gives an offset, and
 * OfferLevel subtracts it; more losses mean better offers and shorter delays.
 */
#include "main_mode/BonusSpinnerCharts.h"

#include <algorithm>

#include "platform/core/Log.h"

using Chart = BonusSpinnerCharts::BonusSpinnerIntervals;

Chart BonusSpinnerCharts::GetBonusSpinnerInterval(int h) {
    if (h < 3) return Chart::twotothree;
    if (h < 5) return Chart::fourtofive;
    if (h < 10) return Chart::sixtoten;
    if (h < 20) return Chart::eleventotwenty;
    return Chart::plustwenty;
}

// With l = 0 the shares are 10, 10, 15, 30, 35; with l = 1 they are 60, 40, 0, 0, 0. Charts with
// fewer outcomes merge neighbouring shares: for sixtoten at l = 0, r = 20 passes p1 but is under
// 35, so the offset is 1.
int BonusSpinnerCharts::SpinnerLevelChart(Chart chart, float l, int r) {
    // Shares of offsets 0..4 in percent; they add up to 100.
    const float p1 = 10 + 50 * l, p2 = 10 + 30 * l, p3 = 15 - 15 * l, p4 = 30 - 30 * l, p5 = 35 - 35 * l;
    eng::Log::Info("Percentage_SpinnerLevel_RandomNumberIs: " + std::to_string(r) + " Percantages: " +
                   std::to_string(p1) + " " + std::to_string(p2) + " " + std::to_string(p3) + " " +
                   std::to_string(p4) + " " + std::to_string(p5) + "ChartNumber: " +
                   std::to_string(static_cast<int>(chart)));
    const float x = static_cast<float>(r);
    switch (chart) {
        case Chart::twotothree: return 0;
        case Chart::fourtofive: return p1 + p2 + p3 > x ? 0 : 1;
        case Chart::sixtoten: return p1 > x ? 0 : (p1 + p2 + p3 > x ? 1 : 2);
        case Chart::eleventotwenty: return p1 > x ? 0 : p1 + p2 > x ? 1 : p1 + p2 + p3 > x ? 2 : 3;
        case Chart::plustwenty: return p1 > x ? 0 : p1 + p2 > x ? 1 : p1 + p2 + p3 > x ? 2 : p1 + p2 + p3 + p4 > x ? 3 : 4;
    }
    return 0;
}

int BonusSpinnerCharts::OfferLevel(int highest, int offset, int spawnLevel) {
    return std::max(spawnLevel, highest - offset);
}

// At l = 0, r below 25 gives 5 seconds, 25 to 74 gives 10 and the rest 15; at l = 1 it is 5 for
// every r from 0 to 99.
float BonusSpinnerCharts::TimeAfterNotClaiming(float l, int r) {
    const float b = 25 + 75 * l, c = 50 - 50 * l;
    const float x = static_cast<float>(r);
    eng::Log::Info("Percentage_TimeAfterNotClaiming_RandomNumber: " + std::to_string(r) + " Interval: " +
                   std::to_string(b) + " " + std::to_string(b + c));
    if (b > x) return 5;
    if (x < b + c) return 10;
    return 15;
}
