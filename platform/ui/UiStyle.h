#pragma once
#include "platform/core/Math.h"

namespace eng {

class UiImage;
class UiText;
class UiSlider;

// The game's house look, applied to freshly made elements: chunky rounded
// buttons with a darker lower edge and a gloss, soft dark panels, bold
// outlined numbers.
namespace UiStyle {

inline constexpr Color kInk = Color::Rgb(0x1C1630);       // outlines and text outlines
inline constexpr Color kPanel = Color::Rgb(0x2E2550);     // panel body
inline constexpr Color kGreen = Color::Rgb(0x4CD964);     // confirm / buy
inline constexpr Color kOrange = Color::Rgb(0xFF9F1C);    // main call to action
inline constexpr Color kBlue = Color::Rgb(0x3FA9F5);      // secondary
inline constexpr Color kRed = Color::Rgb(0xFF4D5E);       // close / danger
inline constexpr Color kGold = Color::Rgb(0xFFD23F);      // coins, rewards

void Button(UiImage& image, Color face);
void Panel(UiImage& image);
// Big white number with a heavy outline.
void Number(UiText& text, float size = 44);
void Label(UiText& text, float size = 28);
void Bar(UiSlider& slider, Color fill);

}  // namespace UiStyle
}  // namespace eng
