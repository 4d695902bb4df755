#include "platform/core/Input.h"

#include <utility>

namespace eng {

void Input::BeginFrame(PointerRouter* router) {
    pressed_ = released_ = false;
    acted_ = queuedBacks_ > 0;
    for (int backs = std::exchange(queuedBacks_, 0); backs > 0; --backs) back.Raise();
    // A press and release inside one frame still count as both, so a scripted
    // tap is never lost between two frames.
    std::vector<PointerEvent> events;
    events.swap(queued_);
    for (const PointerEvent& e : events) {
        const bool usedByUi = router && router->RoutePointer(e);
        position_ = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                down_ = true;
                pressed_ = true;
                pressOnUi_ = usedByUi;
                break;
            case PointerEvent::Type::Up:
                down_ = false;
                released_ = true;
                break;
            case PointerEvent::Type::Move:
                break;
        }
    }
    acted_ = acted_ || pressed_ || released_;
}

}  // namespace eng
