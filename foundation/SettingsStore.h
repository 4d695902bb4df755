#pragma once
#include "platform/storage/KeyValueStore.h"

// The game's one persistent settings store. The application binds the store it
// opened from the data folder at boot; until then (and in unit tests that bind
// nothing) a process-wide in-memory store stands in, so reads never fail.
class SettingsStore {
public:
    static eng::KeyValueStore& Get();
    // nullptr returns to the process-wide in-memory store. The bound store is
    // not owned and must outlive every use.
    static void Bind(eng::KeyValueStore* store);
};
