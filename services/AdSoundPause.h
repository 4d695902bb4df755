#pragma once
#include "platform/core/Component.h"

// Beside the SoundManager: while an advert covers the game, sound is muted
// and the game stands still. The publisher's signals live above the sound
// layer, so the wiring lives here.
class AdSoundPause : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    int startHandle_ = 0;
    int stopHandle_ = 0;
};
