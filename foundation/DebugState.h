#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// Named producers of the debug state that the headless driver prints. The
// game's systems register theirs (the board, the enemies); a missing one
// prints as an empty list.
class DebugState {
public:
    using Producer = std::function<nlohmann::json()>;
    static void Register(const std::string& key, Producer producer);
    static void Unregister(const std::string& key);
    // The producer's result, or an empty array when none is registered.
    static nlohmann::json Produce(const std::string& key);
};
