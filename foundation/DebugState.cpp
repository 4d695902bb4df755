/*
 * Keeps a map from key to callback and runs the matching callback on request.
 */
#include "foundation/DebugState.h"

#include <map>

namespace {
std::map<std::string, DebugState::Producer>& Producers() {
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string, DebugState::Producer> producers;
    return producers;
}
}  // namespace

// Registering a key again replaces its producer.
void DebugState::Register(const std::string& key, Producer producer) { Producers()[key] = std::move(producer); }
void DebugState::Unregister(const std::string& key) { Producers().erase(key); }

nlohmann::json DebugState::Produce(const std::string& key) {
    auto it = Producers().find(key);
    // An empty producer counts as missing, since calling an empty std::function would throw.
    if (it == Producers().end() || !it->second) return nlohmann::json::array();
    return it->second();
}
