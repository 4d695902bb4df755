#pragma once
#include "platform/core/Component.h"

// The gauntlet's own arena floor (its palette from the content), drawn in
// place of the shared arena's while the gauntlet scene is loaded.
class GauntletArenaLook : public eng::Component {
public:
    void Awake() override;
    void OnDestroy() override;
};
