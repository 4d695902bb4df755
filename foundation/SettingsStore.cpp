/*
 * Hands out the bound store, or a process-wide in-memory one while none is bound. The pointer is
 * looked up on each Get(), so a later Bind() affects the next call.
 */
#include "foundation/SettingsStore.h"

namespace {

eng::KeyValueStore*& Bound() {
    static eng::KeyValueStore* bound = nullptr;
    return bound;
}

eng::KeyValueStore& Fallback() {
    static eng::KeyValueStore memoryStore;
    return memoryStore;
}

}  // namespace

eng::KeyValueStore& SettingsStore::Get() {
    eng::KeyValueStore* bound = Bound();
    return bound ? *bound : Fallback();
}

void SettingsStore::Bind(eng::KeyValueStore* store) { Bound() = store; }
