#pragma once
#include <functional>

#include "content/SkillCatalog.h"
#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiButton;
class UiText;
}  // namespace eng

// The panel a win opens when it reaches a skill's unlock level: the skill's
// card shows (unlock sound and glow after kGlowDelay, shine after another
// kGlowDelay), then its confirm button; one confirmation claims the skill,
// empty, and opens the win panel at once.
class SkillUnlockPanel : public CustomSingleton<SkillUnlockPanel> {
public:
    static constexpr float kGlowDelay = 0.3f;
    static constexpr float kCardAnimationSeconds = 0.9f;  // the card's show, to the confirm button

    SkillTypes currentType = SkillTypes::freeze;
    bool getItButtonPressed = false;
    eng::Object* panel = nullptr;   // root with its dimmer
    eng::Object* parent = nullptr;  // where the card shows
    eng::UiText* description = nullptr;
    eng::Object* confetti = nullptr;
    eng::UiButton* okButton = nullptr;
    eng::Object* glow = nullptr;   // the card's background loop effect
    eng::Object* shine = nullptr;  // its shine
    // Draws the card of a skill under `parent`; set by the builder.
    std::function<void(SkillTypes)> showCard;

    void Awake() override;
    void LateEnablePanel(SkillTypes type, float delay);
    void EnablePanel(SkillTypes type);
    void CardAnimationsEnded();
    void GetItButtonPressed();
    bool IsShowing() const;
};
