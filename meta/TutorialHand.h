#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Moves a tutorial hand: a bob towards its target, or a drag from one point
// to another over and over. Positions are reference pixels, asked for every
// frame (the points may follow world objects). Real time, so a paused fight
// still shows the hand moving.
class TutorialHand : public eng::Component {
public:
    static constexpr float kBobPixels = 14;
    static constexpr float kDragSeconds = 1.4f;

    std::function<eng::Vec2()> from;
    std::function<eng::Vec2()> to;  // unset: bob at `from`

    void LateUpdate() override;

private:
    float clock_ = 0;
};
