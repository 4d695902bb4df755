#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace eng {

// A horizontal bar showing value in [minValue, maxValue]: health bars and
// progress; with `interactable` the pointer drags the value (settings).
class UiSlider : public UiElement {
public:
    UiSlider() : UiElement(true) {}

    float minValue = 0;
    float maxValue = 1;
    Color fillColor = Color::Rgb(0x5BE15B);
    Color backgroundColor = Color::Rgb(0x241C3A, 220);
    Color outlineColor{28, 22, 48, 255};
    float outlineWidth = 2;
    bool interactable = false;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped to the range (rounded with wholeNumbers); listeners hear
    // changes only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    // The value under a pointer at `x` on a bar drawn in `rect`.
    void SetFromPointer(Vec2 position, const Rect& rect);
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    void Draw(Painter& painter, const UiLayout& layout) override;

private:
    float Sanitize(float v) const;
    float value_ = 1;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
