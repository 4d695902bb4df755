#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "main_mode/ChallengeType.h"

// One mission of the mission list; every field is stored in the mission
// file under its own name. State from (Lock, Played): active (false, false),
// waiting (true, false), done (true, true).
struct ChallengeInfo {
    nlohmann::json ChallengeIcon;  // kept in whatever form the file gave
    ChallengeType Type = ChallengeType::Merge;
    int Quantity = 1;  // the target; seconds for play time
    std::string MissionDescription;
    int Prize = 0;  // grows at every completion; the prize paid is computed
    int ProgressQuantity = 0;
    bool Lock = true, Playing = false, Played = false;

    bool active() const { return !Lock && !Played; }
    bool waiting() const { return Lock && !Played; }
    bool done() const { return Lock && Played; }
};

// The mission list: one mission of each kind.
struct Challenge {
    std::vector<ChallengeInfo> Challenges;
};
