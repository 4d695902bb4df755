#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// The invented rank list (content/rank.json): the first rank, the number of
// rows of the animated and the simple list, the flags (drawn as coloured
// shapes) and the nickname table.
class RankCatalog {
public:
    int startRank = 16512;
    int rows = 10;
    int simpleRows = 4;
    std::vector<eng::Color> flags{eng::Color::Rgb(0xd62828)};
    std::vector<std::string> nicknames{"ZephyrX"};

    static bool Load(const std::filesystem::path& file, RankCatalog& out, std::string& error);
    static const RankCatalog& Shipped();
};
