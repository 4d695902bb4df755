#pragma once
#include <nlohmann/json.hpp>

class GameApp;

// The `state` line of the headless driver: scene, frame, stored settings,
// board, enemies and what the interface shows.
class StateReport {
public:
    static nlohmann::json Build(GameApp& app);
    // A stored value as plain JSON: a number or a string.
    static nlohmann::json Settings(const GameApp& app);
    static void AddSkillsAndOffer(nlohmann::json& state);
    static void AddEvent(nlohmann::json& state);
};
