#include "foundation/SoundManager.h"

#include <algorithm>

#include "foundation/GameServices.h"
#include "foundation/settings/GameSettings.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"

bool SoundManager::ShouldPlaySound() { return GameSettings::Sound.Get() == "True"; }

void SoundManager::PlayClip(const std::string& clip, float pitch) {
    if (!ShouldPlaySound()) return;
    GameServices::audio().Play(clip, pitch);
}

void SoundManager::ScrapBuildPopSound() {
    if (!ShouldPlaySound()) return;
    PlayClip("GauntletPop", scrapBuildPitch_);
    constexpr float kTop = 1.3f;
    if (scrapBuildPitch_ >= kTop) {
        // A cosmetic draw: it must not move the game's own random sequence.
        scrapBuildPitch_ = engine().cosmetic.Range(0, 2) == 0 ? kTop : 1.32f;
    } else {
        scrapBuildPitch_ = std::clamp(scrapBuildPitch_ + 0.009f, 0.5f, kTop);
    }
}

void SoundManager::HitSound() {
    if (!ShouldPlaySound() || GauntletHitSounds.empty()) return;
    // Which of the interchangeable clips plays is cosmetic: it must not move
    // the game's own random sequence.
    const int index = engine().cosmetic.Range(0, static_cast<int>(GauntletHitSounds.size()));
    GameServices::audio().Play(GauntletHitSounds[static_cast<size_t>(index)]);
}

void SoundManager::Mute() { GameServices::audio().SetVolume(0.0f); }
void SoundManager::UnMute() { GameServices::audio().SetVolume(1.0f); }

// The advert's pause is a hold of its own that survives scene loads (an
// advert may cover a scene change), so it neither ends another owner's pause
// nor gets ended by one, and slow motion's scale is left as it was.
void SoundManager::OnAdStarted() {
    Mute();
    engine().time.Hold(this, false);
}

void SoundManager::OnAdStopped() {
    UnMute();
    engine().time.Release(this);
}
