#pragma once
#include <array>

#include "content/PowerUpCatalog.h"
#include "platform/core/Component.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
class Object;
}  // namespace eng
class PowerUpCollection;

// One card of the power-up collection: an owned power-up with its level's
// stars, or a locked place.
class PowerUpCollectionCard : public eng::Component {
public:
    static constexpr int kStars = 3;

    PowerUpCollection* collection = nullptr;
    eng::Object* locked = nullptr;
    eng::Object* unLocked = nullptr;
    eng::UiText* cardName = nullptr;
    eng::UiImage* icon = nullptr;
    eng::UiText* glyph = nullptr;
    std::array<eng::Object*, kStars> starts{};
    eng::Object* oneTimeEffect = nullptr;
    eng::UiButton* viewButton = nullptr;
    const PowerUpInfo* currentInfo = nullptr;

    // `info` null: locked.
    void Show(const PowerUpInfo* info, int level);
    void ViewClicked();
};
