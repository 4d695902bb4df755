#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"

// Takes the event's remote values from the remote configuration service into
// the stored keys the schedule reads. Survives scene loads. A fetch happens
// when it starts and at every main-scene load; a fetch that delivers nothing
// (no network, nothing configured) leaves the stored values as they are.
// Every fetched value is checked before it is stored: a refused one is
// logged and its default stored instead.
class OnlineEventManager : public CustomSingleton<OnlineEventManager> {
public:
    // The defaults registered with the service, key to text.
    std::map<std::string, std::string> defaults;
    bool fetchCompleted = false;

    // The twelve keys: lead times, cooldowns, durations, modifiers, groups 1 to 3.
    static std::vector<std::string> Keys();

    void Start() override;
    void FetchRemoteValues();
    void SetDefaultParameterValues();
    void FetchRemoteConfig();
    void FetchComplete();
    // A fetch from wherever the game is (the main scene's entry calls it).
    static void FetchNow();

private:
    // Stores one fetched value under its key after checking it.
    static void StoreChecked(const std::string& key, const std::string& value);
    static std::string InForce(const std::string& key);
    bool prepared_ = false;
    std::map<std::string, std::string> lastFetched_;
};
