#pragma once

namespace eng {
class Scene;
}

// The advert card of the window build ("AdCard", close control
// "adCloseButton"), kept across scene loads.
class AdCardBuilder {
public:
    static void Build(eng::Scene& scene);
};
