/*
 * Writes a fixed set of look properties into an existing image, text or slider. Properties a
 * preset does not name keep their value, so a caller that wants a different colour must set it
 * after the preset.
 */
#include "platform/ui/UiStyle.h"

#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace eng::UiStyle {

// Unlike Panel, this leaves bevelColor as it was.
void Button(UiImage& image, Color face) {
    image.color = face;
    image.shape = UiImage::Shape::RoundedRect;
    image.cornerRadius = 22;
    image.bevel = 7;
    image.gloss = true;
    image.outlineColor = kInk;
    image.outlineWidth = 3;
}

void Panel(UiImage& image) {
    image.color = kPanel;
    image.shape = UiImage::Shape::RoundedRect;
    image.cornerRadius = 28;
    image.bevel = 8;
    image.bevelColor = kInk;
    image.outlineColor = kInk;
    image.outlineWidth = 4;
}

void Number(UiText& text, float size) {
    text.fontSize = size;
    text.color = Color::Rgb(0xFFFFFF);
    text.outlineColor = kInk;
    // The outline grows with the type, so the weight looks alike at each size: 44 gives 3.96.
    text.outlineWidth = size * 0.09f;
}

void Label(UiText& text, float size) {
    text.fontSize = size;
    text.color = Color::Rgb(0xFFFFFF);
    text.outlineColor = kInk;
    text.outlineWidth = size * 0.07f;
}

// Only the look changes; the range, the value and interactable stay as the caller set them.
void Bar(UiSlider& slider, Color fill) {
    slider.fillColor = fill;
    slider.backgroundColor = kInk.WithAlpha(220);
    slider.outlineColor = kInk;
    slider.outlineWidth = 2.5f;
}

}  // namespace eng::UiStyle
