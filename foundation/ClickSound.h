#pragma once
#include "platform/core/Component.h"

// Gives its button one click sound, the first switch set in this order:
// Click, CollectSomething, Close, StartButton, UnlockButton.
class ClickSound : public eng::Component {
public:
    bool Click = false;
    bool CollectSomething = false;
    bool Close = false;
    bool StartButton = false;
    bool UnlockButton = false;

    void Start() override;
};
