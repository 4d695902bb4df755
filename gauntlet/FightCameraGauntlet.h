#pragma once
#include "arena/ArenaFightCamera.h"

// The gauntlet's fight camera: the arena's framing over the wave's
// fighters, a boss widened by its size. Lives with the scene's controller.
class FightCameraGauntlet : public ArenaFightCamera {
protected:
    void Subjects(std::vector<Subject>& out) const override;
    bool FightRunning() const override;
    bool FightEnded() const override;
};
