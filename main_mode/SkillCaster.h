#pragma once
#include <vector>

#include "content/SkillCatalog.h"
#include "foundation/CustomSingleton.h"
#include "platform/core/Signal.h"

class SkillCard;
class CharacterBase;
namespace eng {
class Object;
}

// The skills panel of a fight (scene singleton): one card per catalogue
// entry, charged by the player's hits and cast by a tap.
class SkillCaster : public CustomSingleton<SkillCaster> {
public:
    static constexpr float kChargeScale = 2 * 1.5f;  // a hit's share of the step
    static constexpr float kFrenzyDurationBase = 3;  // seconds, times the tuning multiplier
    static constexpr float kBuffSeconds = 1;

    std::vector<SkillCard*> skillCards;  // in catalogue order
    SkillCard* currentSkillCard = nullptr;
    eng::Object* panel = nullptr;  // the panel root (and its dimmer)
    int castCount = 0;             // skills cast in this scene
    // Raised after every hit has charged the cards, and on every cast; the
    // cast-a-skill lesson listens.
    eng::Signal<> charged;
    eng::Signal<> cast;

    void Awake() override;
    void EnablePanel();
    void SlowlyDisableCanvas();
    void ChargeAbilities();
    void CastSkill(SkillCard& card);
    void ApplyEffectEasyToUse(SkillTypes type);
    bool PanelShowing() const;

    void LateUpdate() override;

private:
    struct Buff {
        eng::Object* object;
        const CharacterBase* target;
    };
    std::vector<Buff> buffs_;
    void ShowBuff(CharacterBase& target, SkillTypes type);
};
