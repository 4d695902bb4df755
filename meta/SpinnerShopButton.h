#pragma once
#include "platform/core/Component.h"

class SpinnerShopGauntlet;

// Opens the gem shop, from `enableLevel` (1-based main level) on; its badge
// shows until the first press.
class SpinnerShopButton : public eng::Component {
public:
    int enableLevel = 6;
    eng::Object* notificationBadge = nullptr;
    SpinnerShopGauntlet* shop = nullptr;

    void Start() override;
    void EnableButton();
    void ShopButtonPressed();
};
