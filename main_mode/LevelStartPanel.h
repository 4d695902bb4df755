#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Object;
class UiButton;
}  // namespace eng

// A level-start announcement (boss level, hard level): shows itself for 4 s
// of game time with a skip control that wakes after 0.3 s. Skipping plays
// the panel's exit animations, closes it 0.3 s later and offers to resume
// an interrupted gauntlet run.
class LevelStartPanel : public eng::Component {
public:
    static constexpr float kShowSeconds = 4.0f;
    static constexpr float kSkipDelay = 0.3f;
    static constexpr float kCloseAfterSkip = 0.3f;

    // One animation of the panel: those marked autoPlay start with the panel;
    // a skip stops them where they are and starts the others.
    struct Animation {
        std::string id;  // tween id, for stopping it
        bool autoPlay = true;
        std::function<void()> play;
    };

    bool buttonPressed = false;
    std::vector<Animation> animations;
    eng::UiButton* skipButton = nullptr;
    eng::Object* dimmer = nullptr;
    eng::Object* panel = nullptr;

    void EnablePanel();
    void DisablePanel();
    void SkipPanelButtonPressed();
    void EnableSkipButton();
    bool IsShowing() const;
};
