#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
class Painter;
class UiImage;
class UiText;
}  // namespace eng

// One tile of the collection: a spinner level, locked (a silhouette) or
// reached (its picture, health and damage).
class CollectionPiece : public eng::Component {
public:
    using Picture = std::function<void(eng::Painter&, eng::Rect)>;

    eng::Object* locked = nullptr;
    eng::Object* unlocked = nullptr;
    eng::UiText* indexNumber = nullptr;
    eng::UiText* healthText = nullptr;
    eng::UiText* damageText = nullptr;
    eng::UiImage* spinerImage = nullptr;
    eng::UiImage* lockedSpinerImage = nullptr;
    eng::UiImage* indexBubble = nullptr;
    eng::Color lockedBubbleSprite = eng::Color::Rgb(0x475569);
    eng::Color unLockedBubbleSprite = eng::Color::Rgb(0xf59e0b);

    void ShowLocked(int index, const Picture& silhouette);
    void ShowUnlocked(const Picture& picture, float health, float damage);
};
