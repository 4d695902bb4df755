#pragma once
#include <array>
#include <vector>

#include "content/PowerUpCatalog.h"
#include "foundation/CustomSingleton.h"
#include "gauntlet/LevelUpScreen.h"
#include "platform/core/Routine.h"

namespace eng {
class UiDimmer;
class UiText;
class Object;
}  // namespace eng
class PowerUpItem;
class SlotMachineGauntlet;

// The level-up screen: three power-up cards revealed by the slot machine,
// one chosen and claimed, then one more offered for a rewarded video. It also
// offers a choice at the start of a run after an earlier attempt, and runs
// the timed one-shot effects (healings, the spawn upgrade) it hands back from.
class LevelUpCanvasGauntlet : public CustomSingleton<LevelUpCanvasGauntlet>, public LevelUpScreen {
public:
    LevelUpCanvasGauntlet() : LevelUpScreen(&CurrentScreen) {}
    using CustomSingleton<LevelUpCanvasGauntlet>::instance;

    static constexpr float kChoiceDelay = 0.4f;
    static constexpr uint8_t kBackgroundAlpha = 225;

    std::vector<PowerUpItem*> nonSelectableItems;  // the reels' other cards
    eng::Object* parent = nullptr;
    eng::UiDimmer* backgroundImage = nullptr;
    SlotMachineGauntlet* slotMachine = nullptr;
    eng::UiText* phaseOneDescription = nullptr;

    bool waveStartPanel = false;
    std::vector<const PowerUpInfo*> finalPowerUps;
    const PowerUpInfo* phaseOnePowerUpInfo = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void EnableLevelUpSlotMachine() override;
    void EnableRunStartSlotMachine();
    // The run-start choice when this run has an earlier attempt, the wave is
    // the first and nothing is owned: the mask at once, the screen after 1 s.
    void OfferRunStartChoice();
    void RandomizeCards() override;
    void ChooseCard(PowerUpItem& card);
    void EnablePhaseOne();
    void GetFreePowerUp();
    void NoThanksClicked();
    void ContinueXPBarAnimations();
    void EnableLevelEndCanvas();
    void DisableLevelEndCanvas() override;
    void EnableBackground();
    void EnableBackgroundMask();
    bool Open() const override;
    bool FreeOfferOpen() const;
    // The XP level the screen offers for (the bar's shown level).
    int XPLevel() const;

    // Claimed one-shot power-ups (the manager hands them here).
    void RunOneShot(PowerUpTypes type);
    eng::Routine ApplyHealingEffect(float share);
    // After a one-shot effect: the free offer when the choice was the first,
    // else the experience bar goes on and the screen closes.
    void HandBackAfterOneShot();

private:
    static LevelUpScreen* CurrentScreen() { return instance(); }
    void AnimateChoice(PowerUpItem& chosen);
    void CloseFreeOffer();
    uint64_t offer_ = 0;  // the free offer's visit; a late video result for an earlier one is ignored
    bool offerOpen_ = false;
    bool wasFighting_ = false;
};
