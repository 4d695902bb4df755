#pragma once
#include "foundation/CustomSingleton.h"

class PlayerSpinner;
namespace eng {
class Object;
class UiButton;
class UiImage;
}  // namespace eng

// The claim canvas of a bonus offer (scene singleton of the main scene): a
// claim button over the offered spinner's top and a ring that drains with the
// offer's time left. It sits on the canvas root, which the builder hides:
// its frame step runs only while an offer shows.
class BonusSpinnerCanvas : public CustomSingleton<BonusSpinnerCanvas> {
public:
    static constexpr float kAboveSpinner = 0.3f;  // world units over its base

    eng::Object* canvas = nullptr;  // the root, placed on the spinner each frame
    eng::UiButton* bonusClaimButton = nullptr;
    eng::UiImage* bonusClaimTimerImage = nullptr;  // radial fill: the time left
    bool assigned = false;

    void Assign(PlayerSpinner& spinner);
    void Release();
    void LateUpdate() override;

private:
    PlayerSpinner* spinner_ = nullptr;
};
