#pragma once
#include <string>
#include <vector>

#include "app/AutoplayReport.h"

namespace eng {
class Painter;
}

// The balance curve of an autoplay run, drawn with the game's own software
// renderer: enemy health against board health per fight on a log scale,
// each fight's result marked, and below it the ratio of the two.
class CurvePlot {
public:
    static constexpr int kWidth = 1080;   // output pixels: twice the reference size
    static constexpr int kHeight = 1920;

    // Draws into the painter's 540 x 960 reference area.
    static void Draw(const std::vector<LevelRecord>& records, eng::Painter& painter);
    // Draws and writes a PNG (atomically); false, with `error` set, when
    // nothing could be drawn or written.
    static bool Save(const std::vector<LevelRecord>& records, const std::string& path, std::string& error);
};
