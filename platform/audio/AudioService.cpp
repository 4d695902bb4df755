/*
 * Checks and records sound requests, then passes cleaned values to the Do... methods of a backend.
 * A name must be registered before Play will reach DoPlay. CreateAudioService picks the mixer
 * backend if its device opens and the silent one otherwise.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/MixerAudioService.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Log.h"

namespace eng {

void AudioService::RegisterClip(const std::string& name, const ClipRecipe& recipe) {
    clips_.insert(name);
    warnedUnknown_.erase(name);
    DoRegister(name, recipe);
}

bool AudioService::HasClip(const std::string& name) const { return clips_.count(name) > 0; }

void AudioService::Play(const std::string& name, float pitch) {
    if (!HasClip(name)) {
        if (warnedUnknown_.insert(name).second) Log::Warning("Audio: unknown clip '" + name + "'");
        return;
    }
    if (paused_) return;
    // At 1024 entries all but the newest 511 go, and the push below makes 512.
    if (played_.size() >= 2 * kMaxRecordedPlays) played_.erase(played_.begin(), played_.end() - (kMaxRecordedPlays - 1));
    played_.push_back(name);
    // NaN or infinity plays at normal pitch; 10 becomes 4.
    lastPitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
    DoPlay(name, lastPitch_);
}

const std::vector<std::string>& AudioService::Played() const {
    // The returned reference is to the live record, so later plays change what the caller sees.
    if (played_.size() > kMaxRecordedPlays) played_.erase(played_.begin(), played_.end() - kMaxRecordedPlays);
    return played_;
}

void AudioService::SetVolume(float volume) {
    // A volume that is not finite counts as silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    DoSetVolume(volume_);
}

void AudioService::PauseAll() {
    paused_ = true;
    DoPause(true);
}

void AudioService::ResumeAll() {
    paused_ = false;
    DoPause(false);
}

std::unique_ptr<AudioService> CreateAudioService(bool wantDevice) {
    if (wantDevice) {
        std::string error;
        if (auto mixer = MixerAudioService::Open(error)) return mixer;
        Log::Info("Audio: no sound device (" + error + "), sounds are silent");
    }
    return std::make_unique<SilentAudioService>();
}

}  // namespace eng
