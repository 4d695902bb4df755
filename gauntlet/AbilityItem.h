#pragma once
#include "content/AbilityCatalog.h"
#include "platform/core/Component.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
class Object;
}  // namespace eng

// One card of the ability bar. Its cover (`fillAmount`) is 1 right after a
// cast and drops as the player's spinners land hits; at exactly 0 the card
// glows and a tap casts it. Every change of the cover is saved.
class AbilityItem : public eng::Component {
public:
    enum class CardType { locked = 0, unLocked = 1, selected = 2 };

    CardType cardType = CardType::locked;
    eng::UiButton* button = nullptr;
    eng::Object* locked = nullptr;
    eng::Object* unlocked = nullptr;
    eng::UiText* levelText = nullptr;
    eng::UiText* cardName = nullptr;
    eng::UiText* lockedText = nullptr;
    eng::UiImage* cardIcon = nullptr;
    eng::UiText* cardGlyph = nullptr;
    eng::UiImage* fillImage = nullptr;  // the cover over the card
    eng::Object* highlight = nullptr;   // the glow of a ready card
    AbilityTypes abilityType = AbilityTypes::freeze;
    float fillAmount = 1;

    void SetUpCard(const AbilityInfo& info, bool unlock, bool increment);
    void SetFillAmount(float value);
    void ChargeUp(float amount);
    void ChargeFully();
    void CastIt();
    bool IsReadyToCast() const { return cardType != CardType::locked && fillAmount == 0; }
    void SaveAbilityCoolDown();
    // Casts a ready card through the running ability bar. The bar installs
    // it when it is made, so a card needs no type of the bar that holds it.
    using CastHook = void (*)(AbilityItem& card);
    static void SetCastHook(CastHook hook) { castHook_ = hook; }
    // The card's button: casts a ready card, ignores any other tap.
    void ClickOnItem();
    static int GetCardLevel(AbilityTypes type);

    void Update() override;

private:
    static inline CastHook castHook_ = nullptr;
};
