#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
class Painter;
class UiImage;
class UiText;
}  // namespace eng

// The new-spinner panel, opened when a merge reaches a new highest level:
// the two merged spinners, the new one, its level and its health and damage
// with their rise over the level before.
class UnlockBladeScript : public eng::Component {
public:
    using Picture = std::function<void(eng::Painter&, eng::Rect)>;

    std::vector<Picture> bladeImages;  // one per spinner level (template index)
    eng::UiText* spinnerLevelText = nullptr;
    eng::UiText* HP = nullptr;
    eng::UiText* DMG = nullptr;
    eng::UiText* HPIncrease = nullptr;
    eng::UiText* DMGIncrease = nullptr;
    eng::UiImage* smallSpinnerOne = nullptr;
    eng::UiImage* smallSpinnerTwo = nullptr;
    eng::UiImage* bigSpinner = nullptr;
    eng::Object* dimmer = nullptr;
    eng::Object* panel = nullptr;
    eng::Object* panelBody = nullptr;  // scales in when the panel opens

    // Reads the stored highest level (Spinner).
    void EnablePanel();
    void DisablePanel();
    bool IsShowing() const;
};
