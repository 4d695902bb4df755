#pragma once
#include <string>

// Carried by the interstitial-succeeded notification; adName is the placement.
struct VandrelAdSuccess {
    std::string adSource;
    std::string adName;
};
