#pragma once

namespace eng {
class Scene;
}

// The window build's adverts, kept across scene loads: the card ("AdCard",
// close control "adCloseButton"), the banner strip ("bannerStrip") and the
// app-open cover ("appOpenCover").
class AdCardBuilder {
public:
    static void Build(eng::Scene& scene);
};
