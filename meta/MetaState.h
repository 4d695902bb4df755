#pragma once
#include <nlohmann/json.hpp>

// The meta features as the headless driver's `state` shows them.
class MetaState {
public:
    // [{kind, description, target, progress, state: active|waiting|done}]
    static nlohmann::json Missions();
    // {day, due, lastClaim}
    static nlohmann::json Daily();
};
