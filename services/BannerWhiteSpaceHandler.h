#pragma once
#include <cstdint>

#include "foundation/CustomSingleton.h"

// Reserves the strip at the bottom of the screen that a banner covers: while
// it is active, the world view (the board, the arena) and every interface
// canvas below the banner's own layer are laid out in the screen above the
// strip, so the banner hides nothing. Scenes loaded later get the same
// layout. Lives with the publisher services and survives scene loads.
class BannerWhiteSpaceHandler : public CustomSingleton<BannerWhiteSpaceHandler> {
public:
    // Canvases at this sort order and above (the banner itself, the advert
    // card, the app-open cover) keep the whole screen.
    static constexpr int kBannerCanvasOrder = 970;

    void SetWhiteSpaceActive(bool on, float heightPixels);
    bool active() const { return active_; }
    float height() const { return active_ ? height_ : 0.0f; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Apply();

    bool active_ = false;
    float height_ = 0;
    float applied_ = -1;
    int64_t appliedLoads_ = -1;
};
