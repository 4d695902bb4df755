/*
 * Builds one power-up card and fills in the pointers of its PowerUpItem, which the caller gets
 * back to show a power-up on it. What belongs to a revealed card hangs under one body object,
 * while the background, the optional button and the particle parent sit on or directly under the
 * card. Stars are drawn by DrawStar, not from a picture.
 */
#include "scenes/ui/PowerUpCardBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gauntlet/PowerUpItem.h"
#include "platform/render/Painter.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

namespace {
const eng::Color kFace = eng::Color::Rgb(0x3b2f6b);
const eng::Color kStar = eng::Color::Rgb(0xffd23f);

// A five-pointed star filling the element, as a fan around its centre.
void DrawStar(eng::Painter& p, eng::Rect r) {
    const eng::Vec2 c = r.Center();
    // A 28 by 28 element gives an outer radius of 14 and an inner one of 6.3.
    const float outer = std::min(r.w, r.h) * 0.5f, inner = outer * 0.45f;
    std::array<eng::Vec2, 12> points;
    points[0] = c;
    // Eleven rim points for ten corners: the last repeats the first and closes the fan. Even steps
    // are tips, odd ones notches, and -90 degrees puts the first tip at the top.
    for (int i = 0; i <= 10; ++i) {
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * eng::kDeg2Rad;
        const float radius = i % 2 ? inner : outer;
        points[static_cast<size_t>(i + 1)] = {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
    }
    p.FillPolygon(points, eng::UiStyle::kInk);
    // Shrinks the rim towards the centre, 14 to 11.2 at the tips, so the ink already painted stays
    // visible as an outline. Point 0 is the centre and needs no change.
    for (size_t i = 1; i < points.size(); ++i) points[i] = c + (points[i] - c) * 0.8f;
    p.FillPolygon(points, kStar);
}
}  // namespace

PowerUpItem& PowerUpCardBuilder::Build(eng::Scene& scene, eng::Object& parent, const std::string& name, bool choosable) {
    eng::Object& card = UiFactory::Node(scene, parent, name, {{0.5f, 0.5f}, {kWidth, kHeight}, {}});
    auto& face = card.AddComponent<eng::UiImage>(kFace);
    face.cornerRadius = 18;
    face.outlineWidth = 4;
    face.bevel = 6;
    face.raycastTarget = choosable;
    auto& item = card.AddComponent<PowerUpItem>();
    // A card that is only shown gets no button and takes no touches. A choosable one starts with
    // its button disabled, so it must be enabled before the player can pick it.
    if (choosable) {
        item.button = &card.AddComponent<eng::UiButton>();
        item.button->interactable = false;
    }
    eng::Object& body = UiFactory::Stretch(scene, card, name + "Face");
    // Switching this object off hides the icon, texts and stars together and leaves the card's
    // face.
    item.unlocked = &body;
    auto& disc = UiFactory::Image(scene, body, name + "Icon", {{0.5f, 0.22f}, {78, 78}, {}}, eng::UiStyle::kGold);
    disc.shape = eng::UiImage::Shape::Circle;
    disc.outlineWidth = 4;
    disc.gloss = true;
    item.cardIcon = &disc;
    item.cardGlyph = &UiFactory::Text(scene, disc.object(), name + "Glyph", "", {{0.5f, 0.5f}, {70, 70}, {}}, 44);
    item.cardName = &UiFactory::Text(scene, body, name + "Name", "", {{0.5f, 0.42f}, {kWidth - 12, 34}, {}}, 20);
    eng::Object& stars = UiFactory::Node(scene, body, name + "Stars", {{0.5f, 0.53f}, {120, 28}, {}});
    item.startParent = &stars;
    // The offsets -34, 0 and 34 are centred for three stars; another count needs a new start
    // value.
    for (int i = 0; i < PowerUpItem::kStars; ++i) {
        auto& star = UiFactory::Image(scene, stars, name + "Star" + std::to_string(i),
                                      {{0.5f, 0.5f}, {28, 28}, {-34.0f + 34.0f * static_cast<float>(i), 0}}, kStar);
        star.shape = eng::UiImage::Shape::None;
        star.customDraw = DrawStar;
        item.starAnimations[static_cast<size_t>(i)] = &star;
    }
    // Takes the same place as the stars, and both are left active here, so the code that fills the
    // card has to show one of them.
    item.oneTimeEffectText = &UiFactory::Text(scene, body, name + "OneTime", "ONE-TIME", {{0.5f, 0.53f}, {140, 28}, {}}, 18).object();
    item.description = &UiFactory::Text(scene, body, name + "Description", "", {{0.5f, 0.79f}, {kWidth - 12, 70}, {}}, 17);
    item.particalParent = &UiFactory::Node(scene, card, name + "Particles", {{0.5f, 0.5f}, {kWidth, kHeight}, {}});
    return item;
}
