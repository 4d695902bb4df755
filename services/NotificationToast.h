#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
class UiText;
struct LocalNotification;
}  // namespace eng

// A notification that falls due while the game runs shows as a toast at the
// top of the screen for a few unscaled seconds (the phone would show it in
// its own tray).
class NotificationToast : public eng::Component {
public:
    static constexpr float kShowSeconds = 4.0f;
    eng::Object* panel = nullptr;
    eng::UiText* titleText = nullptr;
    eng::UiText* bodyText = nullptr;

    void Show(const eng::LocalNotification& notification);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float left_ = 0;
    int handle_ = 0;
};
