#pragma once
#include <array>
#include <string>

#include "content/PowerUpCatalog.h"
#include "platform/core/Component.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
class Object;
}  // namespace eng

// One power-up card face: name, icon, a row of stars for the level it gives
// (stackable entries) or a one-shot label, and its description.
class PowerUpItem : public eng::Component {
public:
    static constexpr int kStars = 3;
    static constexpr size_t kDescriptionWidth = 16;  // characters a line on a card

    eng::UiButton* button = nullptr;
    eng::Object* unlocked = nullptr;
    eng::UiText* cardName = nullptr;
    eng::UiImage* cardIcon = nullptr;
    eng::UiText* cardGlyph = nullptr;
    eng::UiText* description = nullptr;
    eng::Object* oneTimeEffectText = nullptr;
    eng::Object* startParent = nullptr;
    std::array<eng::UiImage*, kStars> starAnimations{};
    eng::Object* particalParent = nullptr;

    PowerUpTypes powerUpType = PowerUpTypes::critMaster;
    const PowerUpInfo* info = nullptr;  // null: nothing to offer on this card
    bool clicked = false;

    // Shows `entry` with stars for the level it would give; null hides the face.
    void SetUpCard(const PowerUpInfo* entry);
    void SetUpStars(int count);
    static int GetCardLevel(PowerUpTypes type);
    void ClickedOn() { clicked = true; }
};
