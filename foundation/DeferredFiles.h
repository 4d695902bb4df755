#pragma once
#include <functional>
#include <string>

// Features that keep a file of their own (the mission file) register a
// writer here. The frame's commit point runs every writer after the store,
// so such a file is never ahead of the store and never behind it by more
// than the frame in progress. A writer writes only what changed.
class DeferredFiles {
public:
    using Writer = std::function<void()>;
    static void Register(const std::string& name, Writer writer);
    static void Unregister(const std::string& name);
    // Runs every registered writer, in name order.
    static void WriteAll();
};
