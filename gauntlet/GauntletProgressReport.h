#pragma once
#include <nlohmann/json.hpp>

// The run's progression in the gauntlet's debug state: experience, player
// level, the wave's dropped shards, owned power-ups (with how often each
// fired in this process) and abilities with their charge and this scene's
// casts.
class GauntletProgressReport {
public:
    static void AddTo(nlohmann::json& gauntlet);
};
