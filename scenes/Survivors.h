#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// Objects that outlive their scene (services, reporters, the stored-state
// managers, the arena environment, the generators) have one rule: the boot
// scene builds every one of them, through this, in wake order; every later
// scene finds them with `T::instance()` and never creates one.
template <class T>
T& Survivor(eng::Scene& scene, const char* name) {
    eng::Object& o = scene.CreateObject(name);
    T& component = o.AddComponent<T>();
    eng::Engine::Current().DontDestroyOnLoad(o);
    return component;
}
