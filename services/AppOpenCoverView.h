#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
}

// The window build's cover behind an app-open advert: the boot splash's
// look over the whole game while the app-open flow loads and shows one.
class AppOpenCoverView : public eng::Component {
public:
    eng::Object* cover = nullptr;

    void Update() override;
};
