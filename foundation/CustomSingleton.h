#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

// The scene search behind instance(), out of line so that this header stays
// light (it is included by most of the game).
struct CustomSingletonLookup {
    // The first component of an active object in the active scene, then in
    // the survivors, for which `matches` holds; null without an engine.
    static eng::Component* FindInLoadedScenes(bool (*matches)(const eng::Component*));
};

// Base of every manager: one current instance per type, reached through
// instance(). A second instance is not refused; the newest takes over.
template <class T>
class CustomSingleton : public eng::Component {
public:
    // The current instance; when there is none, the loaded scenes are searched
    // for an active object of type T, which then becomes the current one.
    static T* instance() {
        if (!m_instance) {
            m_instance = dynamic_cast<T*>(CustomSingletonLookup::FindInLoadedScenes(
                [](const eng::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }));
            m_instanceBase = m_instance;
        }
        return m_instance;
    }
    static int referenceCount() { return m_referenceCount; }

    ~CustomSingleton() override {
        --m_referenceCount;
        // Clearing the slot also when an older instance remains keeps the
        // accessor from ever handing out a destroyed object; the next read
        // finds the survivor in the scene.
        if (m_referenceCount <= 0 || m_instanceBase == this) {
            m_instance = nullptr;
            m_instanceBase = nullptr;
        }
    }

protected:
    void OnCreated() final {
        ++m_referenceCount;
        if (m_referenceCount > 1)
            eng::Log::Warning("Attemped to create additional static instance: " + object().name);
        m_instance = static_cast<T*>(this);
        m_instanceBase = this;
    }

private:
    static inline T* m_instance = nullptr;
    static inline int m_referenceCount = 0;
    // The base address of the current instance, compared in the destructor
    // where the derived part is already gone.
    static inline const eng::Component* m_instanceBase = nullptr;
};
