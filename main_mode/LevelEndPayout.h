#pragma once

// What the level-end multiplier needs of the panel it sits on: the outcome,
// the level's coin and gem reward, and the way on. The panel implements it,
// so the multiplier never depends on the panel.
class LevelEndPayout {
public:
    virtual ~LevelEndPayout() = default;
    virtual bool Won() const = 0;
    virtual int LevelGems() const = 0;  // the gems the level paid
    virtual void GemGain(int count) = 0;
    virtual float CurrentLvlCoinCount() const = 0;
    virtual void SetCurrentLvlCoinCount(float coins) = 0;
    virtual void FinishCountUp() = 0;
    virtual void LeaveLevel(bool won) = 0;
};
