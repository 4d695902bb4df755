#pragma once
#include <nlohmann/json.hpp>

// The run's progression in the gauntlet's debug state: experience, player
// level, owned power-ups (with how often each fired) and abilities with
// their charge.
class GauntletProgressReport {
public:
    static void AddTo(nlohmann::json& gauntlet);
};
