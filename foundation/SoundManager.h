#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"

// Plays the game's one-shot effects, each only while the "Sound" switch is on.
// Survives scene loads; mutes itself and holds game time while an advert
// covers the game.
class SoundManager : public CustomSingleton<SoundManager> {
public:
    // Clip names, one per effect (authored clips are registered by name).
    std::vector<std::string> GauntletHitSounds{"GauntletHit1", "GauntletHit2", "GauntletHit3"};

    static bool ShouldPlaySound();

    void PlayBtnSound() { PlayClip("ButtonClick"); }
    void CollectSound() { PlayClip("CollectClick"); }
    void CloseBtnSound() { PlayClip("CloseButton"); }
    void StartBtnSound() { PlayClip("StartButton"); }
    void MergeSound() { PlayClip("Merge"); }
    void FailedMergeSound() { PlayClip("FailedMerge"); }
    void SpinnerSpawnedSound() { PlayClip("SpinnerSpawned"); }
    void LevelUpSound() { PlayClip("LevelUp"); }
    void LevelFailSound() { PlayClip("LevelLose"); }
    void CashMultiplierSound() { PlayClip("CashMultiplier"); }
    void NewSpinnerUnlockedSound() { PlayClip("newSpinnerUnlocked"); }
    void AnnouncementSound() { PlayClip("announcement"); }
    void HitSound();
    void GauntletLevelUpSound() { PlayClip("GauntletLevelUp"); }
    void GauntletFailSound() { PlayClip("GauntletFail"); }
    void GauntletPopSound() { PlayClip("GauntletPop"); }
    // The scrap build's pop: plays at the build's pitch, then raises it by
    // 0.009 (0.5..1.3; at the top it jitters between 1.3 and 1.32).
    void ScrapBuildPopSound();
    // The build stopped or finished: the next pop starts at pitch 1 again.
    void ResetScrapBuildPitch() { scrapBuildPitch_ = 1.0f; }
    float scrapBuildPitch() const { return scrapBuildPitch_; }
    void GauntletRunSuccessSound() { PlayClip("GauntletRunSuccess"); }
    void GauntletSlotMachineSound() { PlayClip("GauntletSlotMachine"); }
    void GauntletFreezeEffectSound() { PlayClip("GauntletFreezeEffect"); }
    void GauntletFrenzyEffectSound() { PlayClip("GauntletFrenzyEffect"); }
    void GauntletHealEffectSound() { PlayClip("GauntletHealEffect"); }
    void GauntletSmallWinSound() { PlayClip("GauntletSmallWinEffect"); }
    void GauntletTickSound() { PlayClip("GauntletTickEffect"); }
    void GauntletSpinnerPlacedSound() { PlayClip("GauntletSpinnerPlacedEffect"); }
    void GauntletXpCollectSound() { PlayClip("GauntletXPCollect"); }
    void GauntletZapSound() { PlayClip("GauntletZapEffect"); }
    void GauntletUnlockSound() { PlayClip("GauntletUnlockEffect"); }
    void GauntletPurchaseSound() { PlayClip("GauntletPurchaseEffect"); }
    void GauntletBloodThirstSound() { PlayClip("GauntletBloodThirstEffect"); }
    void GauntletDodgeSound() { PlayClip("GauntletDodgeEffect"); }
    void GauntletMergeMasterSound() { PlayClip("GauntletMergeMasterEffect"); }
    void GauntletSurvivorSound() { PlayClip("GauntletSurvivorEffect"); }

    void Mute();
    void UnMute();

    // Advert start/stop handlers: the game stands still while covered
    // (wired to the publisher's signals by AdSoundPause). Every start is
    // followed by exactly one stop.
    void OnAdStarted();
    void OnAdStopped();

private:
    void PlayClip(const std::string& clip, float pitch = 1.0f);
    float scrapBuildPitch_ = 1.0f;
};
