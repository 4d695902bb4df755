#pragma once
#include "services/VandrelSDKSettings.h"

namespace eng {
class Scene;
}

// The boot scene: the managers that live for the whole run (kept across
// loads) and a splash while the publisher services get ready.
class BootSceneBuilder {
public:
    // Set by the application before the boot scene loads. The window build
    // shows adverts as a card; headless runs script their outcomes.
    static void SetServiceSettings(const VandrelSDKSettings& settings, bool showAdCards);
    static void Build(eng::Scene& scene);
};
