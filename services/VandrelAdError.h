#pragma once
#include <string>

// Carried by the advert-failed notifications; adName is the placement.
struct VandrelAdError {
    std::string errorMessage;
    std::string adSource;
    std::string adName;
};
