#pragma once
#include "platform/core/Component.h"

// The phone's back button (Esc on a desktop) in the main scene: it closes
// the top panel that a player may close (settings, the new-spinner panel,
// the level announcements); with none open it opens the settings from the
// board. A fight and the level-end panels ignore it: a result is left by its
// own buttons.
class BackButton : public eng::Component {
public:
    void Start() override;
    void OnDestroy() override;
    // One press; true when it closed or opened something.
    bool Press();

private:
    int backId_ = -1;
};
