#pragma once
#include <functional>

#include "platform/render/Painter.h"
#include "platform/ui/UiElement.h"

namespace eng {

// A filled shape in its object's rectangle: panels, button faces, bars and
// procedural icons. Drawn back to front: bevel (the darker lower edge of a
// chunky button), face, gloss, outline, then the custom drawing.
class UiImage : public UiElement {
public:
    enum class Shape { Rect, RoundedRect, Circle, None };
    enum class Fill { None, Horizontal, Vertical, Radial };

    UiImage() : UiElement(true) {}
    explicit UiImage(Color tint) : UiElement(true), color(tint) {}

    Color color{255, 255, 255, 255};
    Shape shape = Shape::RoundedRect;
    float cornerRadius = 14;  // unscaled pixels; clamped to half the short side
    Color outlineColor{28, 22, 48, 255};
    float outlineWidth = 0;  // 0: no outline
    // Height of the darker lower edge in unscaled pixels (0: flat).
    float bevel = 0;
    // Bevel colour; unset (alpha 0) means the face colour darkened.
    Color bevelColor{0, 0, 0, 0};
    // A soft light band over the upper part of the face.
    bool gloss = false;
    // Horizontal fills from the left, Vertical from the bottom, Radial
    // clockwise from the top; fillAmount in 0..1.
    Fill fill = Fill::None;
    float fillAmount = 1;
    // Procedural icon drawn over the shape in the element's rectangle.
    std::function<void(Painter&, Rect)> customDraw;

    void Draw(Painter& painter, const UiLayout& layout) override;

private:
    void DrawShape(Painter& painter, const UiLayout& layout, Color face, bool sunk) const;
    void FillShape(Painter& painter, Rect rect, float radius, Color c) const;
};

}  // namespace eng
