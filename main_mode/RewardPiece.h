#pragma once
#include "platform/core/Component.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

// One reward of the level-end panel (coins, gems or scrap): its amount text,
// an optional bonus label and its appear animation.
class RewardPiece : public eng::Component {
public:
    struct AppearAnimation {
        float delay = 0;        // seconds of game time after the panel opens
        float duration = 0.35f;
    };

    eng::Object* rewardParent = nullptr;  // scaled in when the panel opens
    AppearAnimation tweenAnimation;
    eng::UiText* multiplierText = nullptr;  // its parent is the label's badge
    eng::UiText* counter = nullptr;

    // Shows the bonus badge with "BONUS " + m + "X".
    void EnableMultiplier(int m);
    // Shrinks the piece to nothing and plays its appear animation.
    void PlayAppear();
};
