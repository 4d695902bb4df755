// The level-up screen's one-shot power-ups: each applies its effect and then
// hands back to the screen (the free offer) or to the experience bar.
#include <string>

#include "foundation/SoundManager.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/LevelUpCanvasGauntlet.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SlotMachineGauntlet.h"

namespace {
constexpr float kHideDelay = 0.5f;
constexpr float kHealDelay = 0.4f;
constexpr float kHandBackDelay = 0.4f;
}  // namespace

void LevelUpCanvasGauntlet::RunOneShot(PowerUpTypes type) {
    RunState* gm = RunState::instance();
    const PowerUpInfo* info = PowerUpManager::Get().GetPowerUpInfo(type);
    const float value = info ? info->BlockValue(0, 0) : 0;
    switch (type) {
    case PowerUpTypes::spawnUpgrade:
        if (gm) gm->UpgradeSpawnSpinnerWithPowerUp();
        HandBackAfterOneShot();
        break;
    case PowerUpTypes::minorHealing:
    case PowerUpTypes::majorHealing: StartRoutine(ApplyHealingEffect(value / 100)); break;
    case PowerUpTypes::smallCoins:
        // Coins for every wave of the run so far.
        if (gm) BalanceManagerGauntlet::GainCoins(value * static_cast<float>(gm->Wave()));
        HandBackAfterOneShot();
        break;
    default: HandBackAfterOneShot(); break;
    }
}

eng::Routine LevelUpCanvasGauntlet::ApplyHealingEffect(float share) {
    co_await eng::WaitForSeconds{kHideDelay};
    EnableBackgroundMask();
    DisableLevelEndCanvas();
    co_await eng::WaitForSeconds{kHealDelay};
    if (RunState* gm = RunState::instance()) {
        for (PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners)
            if (!p->dead) p->Heal(share);
        gm->SavePlayerSpinners();
    }
    if (SoundManager* s = SoundManager::instance()) s->GauntletHealEffectSound();
    co_await eng::WaitForSeconds{kHandBackDelay};
    HandBackAfterOneShot();
}

void LevelUpCanvasGauntlet::HandBackAfterOneShot() {
    if (slotMachine && slotMachine->slotMachineType == SlotMachineGauntlet::SlotMachineTypes::option1) {
        EnableLevelEndCanvas();
        slotMachine->slotMachineType = SlotMachineGauntlet::SlotMachineTypes::option0;
        EnablePhaseOne();
        return;
    }
    // The free offer's one-shot (or the run-start choice's): the screen
    // closes here too, since nothing else would close it.
    ContinueXPBarAnimations();
}
