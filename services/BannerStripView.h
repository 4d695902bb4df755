#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

// The window build's banner: a strip across the bottom of the screen while
// the advert layer shows a banner, in the strip the layout keeps free for it.
class BannerStripView : public eng::Component {
public:
    eng::Object* strip = nullptr;
    eng::UiText* label = nullptr;

    void Update() override;
};
