#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Object;
}

// One reel of the level-up slot machine: a strip of cards whose vertical
// offset runs through the reel's window. Strip entry i sits `length` x i
// below the first; entries far from the window are hidden, the ones near it
// shrink a little toward its edges, like a drum.
class SlotPartGauntlet : public eng::Component {
public:
    std::vector<eng::Object*> items;  // the strip, the choosable card last
    float length = 267.77777f;        // one card step, reference pixels
    float offset = 0;                 // how far the strip has run

    // Runs the offset to `to` over `seconds` after `delay`, easing out.
    void Spin(float to, float seconds, float delay);
    void SetOffset(float value);
    bool Spinning() const { return spinning_; }

    void Update() override;

private:
    void Place();
    bool spinning_ = false;
    float from_ = 0, to_ = 0, seconds_ = 1, delay_ = 0, t_ = 0;
};
