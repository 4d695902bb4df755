#pragma once
#include <string>
#include <vector>

// One country's opponent names: `flag` is the country code shown as its flag
// ("US", "GB"), `names` the usernames drawn for it.
struct RandomName {
    std::string flag;
    std::vector<std::string> names;
};
