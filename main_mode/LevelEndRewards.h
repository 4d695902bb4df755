#pragma once
#include "platform/core/Component.h"

class RewardPiece;

// The three rewards of one level-end panel. Each panel holds its own set, so
// the win and the loss panel of a scene never share pieces.
class LevelEndRewards : public eng::Component {
public:
    RewardPiece* gems = nullptr;
    RewardPiece* scraps = nullptr;
    RewardPiece* coins = nullptr;

    // The pieces appear when the panel first shows.
    void Awake() override;
};
