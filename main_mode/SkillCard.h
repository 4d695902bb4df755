#pragma once
#include <functional>

#include "content/SkillCatalog.h"
#include "platform/core/Component.h"

namespace eng {
class Object;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

// One card of the skills panel. Its missing charge (1 empty, 0 ready) moves
// with the hits; the fill shown follows it at most kFillPerSecond of game
// time, and the card casts only while the fill shows exactly 0.
class SkillCard : public eng::Component {
public:
    enum class CardType { locked = 0, unLocked = 1, selected = 2 };
    static constexpr float kFillPerSecond = 0.5f;
    static constexpr float kTutorialChargePerSecond = 2.0f;  // real seconds

    CardType cardType = CardType::locked;
    SkillTypes skillType = SkillTypes::freeze;
    float skillLockPercentage = 1;  // the card's missing charge
    float shownFill = 1;            // what fillImage shows of it
    eng::UiImage* fillImage = nullptr;  // covers the missing part
    eng::UiText* lockedText = nullptr;
    eng::UiButton* skillCardButon = nullptr;
    eng::Object* lockedGroup = nullptr;
    eng::Object* unlockedGroup = nullptr;
    eng::Object* highlight = nullptr;  // pulses while ready
    // The caster's cast, set by whoever builds the panel.
    std::function<void(SkillCard&)> onCast;

    void SetupLocked(int unlockLevelNumber);
    void SetupUnlocked(SkillTypes type, float missing);
    bool Ready() const { return cardType == CardType::unLocked && shownFill == 0.0f; }
    void ClickOnItem();
    // Missing charge and fill to 1 (empty).
    void CastIt();
    // Fills the card in real time, whatever the time scale (the cast lesson
    // pauses the fight); at the end the missing charge is 0.
    void ChargeFullyRoutine() { chargingFully_ = true; }
    bool chargingFully() const { return chargingFully_; }

    void LateUpdate() override;

private:
    void ShowFill();
    bool chargingFully_ = false;
};
