/*
 * Paints an image as a shape, a pie or a clipped bar. Draw() adjusts the face colour to the state
 * of the object's UiButton, if it has one, then either paints a radial fill and returns or calls
 * DrawShape(), which layers its parts through FillShape(). Horizontal and vertical fills paint the
 * full shape under a clip, so corners and gloss stay in place as the amount changes.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"

namespace eng {
namespace {

// A button that cannot be pressed reads as greyed out.
Color Greyed(Color c) {
    // The weights add up to 100, so the result stays within 0 to 255: pure red gives 76.
    const auto grey = static_cast<uint8_t>((c.r * 30 + c.g * 59 + c.b * 11) / 100);
    return Color::Lerp(c, {grey, grey, grey, c.a}, 0.75f).Scaled(0.8f);
}

Rect FillRect(Rect r, UiImage::Fill fill, float amount) {
    amount = Clamp01(amount);
    if (fill == UiImage::Fill::Horizontal) r.w *= amount;
    if (fill == UiImage::Fill::Vertical) {
        // Moves the top down so that the bottom edge stays: at 0.25 a height of 100 starts 75
        // lower.
        r.y += r.h * (1 - amount);
        r.h *= amount;
    }
    return r;
}

}  // namespace

void UiImage::FillShape(Painter& painter, Rect rect, float radius, Color c) const {
    if (rect.w <= 0 || rect.h <= 0 || c.a == 0) return;
    switch (shape) {
        case Shape::Rect: painter.FillRect(rect, c); break;
        case Shape::RoundedRect: painter.FillRoundedRect(rect, std::min({radius, rect.w / 2, rect.h / 2}), c); break;
        case Shape::Circle: painter.FillEllipse(rect.Center(), rect.w / 2, rect.h / 2, c); break;
        case Shape::None: break;
    }
}

void UiImage::DrawShape(Painter& painter, const UiLayout& layout, Color face, bool sunk) const {
    const Rect& r = layout.rect;
    const float radius = cornerRadius * layout.scale;
    // At scale 1 a bevel of 10 on a height of 50 leaves a face 40 high; pressing lowers it by 6,
    // still inside the full rectangle.
    const float edge = std::min(bevel * layout.scale, r.h * 0.4f);
    Rect faceRect = r;
    if (edge > 0) {
        const Color under = bevelColor.a > 0 ? bevelColor : face.Scaled(0.62f);
        // The bevel is never more opaque than the face, so it fades out along with it.
        FillShape(painter, r, radius, under.WithAlpha(std::min(under.a, face.a)));
        faceRect.h -= edge;
        if (sunk) faceRect.y += edge * 0.6f;
    }
    FillShape(painter, faceRect, radius, face);
    if (gloss && shape != Shape::None) {
        const float inset = std::min(faceRect.w, faceRect.h) * 0.08f;
        const Rect band{faceRect.x + inset, faceRect.y + inset * 0.6f, faceRect.w - 2 * inset, faceRect.h * 0.42f};
        FillShape(painter, band, radius * 0.8f, Color{255, 255, 255, static_cast<uint8_t>(face.a * 0.22f)});
    }
    if (outlineWidth > 0 && outlineColor.a > 0) {
        const float w = outlineWidth * layout.scale;
        if (shape == Shape::Circle)
            painter.StrokeCircle(r.Center(), std::min(r.w, r.h) / 2, w, outlineColor);
        else if (shape != Shape::None)
            painter.StrokeRoundedRect(r, shape == Shape::Rect ? 0 : std::min({radius, r.w / 2, r.h / 2}), w,
                                      outlineColor);
    }
}

void UiImage::Draw(Painter& painter, const UiLayout& layout) {
    const Rect& r = layout.rect;
    if (r.w <= 0 || r.h <= 0) return;
    Color face = color;
    bool sunk = false;
    if (const auto* button = object().GetComponent<UiButton>()) {
        if (!button->interactable) face = Greyed(face);
        sunk = button->pressed();
        if (sunk) face = face.Scaled(0.92f);
    }
    if (fill == Fill::Radial) {
        if (face.a > 0 && fillAmount > 0)
            painter.FillRadial(r.Center(), std::min(r.w, r.h) / 2, Clamp01(fillAmount), -90, face);
        // A radial image paints no bevel, gloss or outline, and its custom drawing runs even at
        // amount 0.
        if (customDraw) customDraw(painter, r);
        return;
    }
    const bool clipped = fill == Fill::Horizontal || fill == Fill::Vertical;
    if (clipped) {
        // Leaving before PushClip() keeps the clip calls paired; the custom drawing is skipped
        // too.
        if (fillAmount <= 0) return;
        painter.PushClip(FillRect(r, fill, fillAmount));
    }
    DrawShape(painter, layout, face, sunk);
    if (customDraw) customDraw(painter, r);
    if (clipped) painter.PopClip();
}

}  // namespace eng
