#pragma once
#include "arena/ArenaFightCamera.h"

// The main mode's fight camera, following the level's fighters (a boss's
// arms widen its frame). Lives with the main scene's controller.
class FightCamera : public ArenaFightCamera {
protected:
    void Subjects(std::vector<Subject>& out) const override;
    bool FightRunning() const override;
    bool FightEnded() const override;
};
