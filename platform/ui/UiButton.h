#pragma once
#include <functional>
#include <vector>

#include "platform/ui/UiElement.h"

namespace eng {

// A pressable element. A click fires when a press that began on the button
// is released over it while it is still interactable. While held, the
// button shrinks a little (pressScale) and its image sinks into its bevel.
class UiButton : public UiElement {
public:
    UiButton() : UiElement(true) {}

    bool interactable = true;
    float pressScale = 0.94f;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Runs the listeners on a copy, so one may add or remove listeners or
    // destroy the button.
    void Click();

    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    void OnDisable() override { SetPressed(false); }

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace eng
