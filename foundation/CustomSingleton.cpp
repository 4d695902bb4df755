/*
 * Searches the active scene and then the persistent one for the first component that a caller's
 * test accepts.
 */
#include "foundation/CustomSingleton.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace {

// Scans in stored order and skips destroyed or inactive objects, so a match on an inactive object
// is not found. A null scene gives null.
eng::Component* FirstIn(const eng::Scene* scene, bool (*matches)(const eng::Component*)) {
    if (!scene) return nullptr;
    for (const auto& o : scene->objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (matches(c.get())) return c.get();
    }
    return nullptr;
}

}  // namespace

eng::Component* CustomSingletonLookup::FindInLoadedScenes(bool (*matches)(const eng::Component*)) {
    if (!eng::Engine::HasCurrent()) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    if (eng::Component* c = FirstIn(engine.activeScene(), matches)) return c;
    return FirstIn(&engine.persistentScene(), matches);
}
