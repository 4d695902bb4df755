#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace eng {

// One-shot sound effects with a master volume and a global pause.
// The bookkeeping every backend shares (known names, volume, pause, the
// record of plays) lives here; a backend only turns it into sound.
class AudioService {
public:
    // Newest plays kept by Played(); older ones are dropped first.
    static constexpr size_t kMaxRecordedPlays = 512;

    virtual ~AudioService() = default;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Adds or replaces the clip called `name`.
    void RegisterClip(const std::string& name, const ClipRecipe& recipe);
    bool HasClip(const std::string& name) const;
    // Starts the clip on top of whatever already plays. An unknown name logs
    // one warning (the first time it is asked for) and does nothing. While
    // paused nothing starts and nothing is recorded. `pitch` plays it that
    // many times faster and higher (clamped to kMinPitch..kMaxPitch).
    void Play(const std::string& name, float pitch = 1.0f);
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    // 0 = silent, 1 = full; values outside are clamped.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Pauses every playing clip where it is; ResumeAll continues them.
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return paused_; }

    // Names of the clips started, oldest first (bounded, see above).
    const std::vector<std::string>& Played() const;
    void ClearPlayed() { played_.clear(); }
    // The pitch of the last clip started (1 before any).
    float LastPitch() const { return lastPitch_; }

    // "mixer" or "silent"; for logs and tests.
    virtual const char* BackendName() const = 0;

protected:
    AudioService() = default;
    virtual void DoRegister(const std::string& name, const ClipRecipe& recipe) = 0;
    virtual void DoPlay(const std::string& name, float pitch) = 0;
    virtual void DoSetVolume(float volume) = 0;
    virtual void DoPause(bool paused) = 0;

private:
    std::unordered_set<std::string> clips_;
    std::unordered_set<std::string> warnedUnknown_;
    // Up to twice the bound between trims, so a play costs no shift of the
    // whole record; Played() trims to the bound.
    mutable std::vector<std::string> played_;
    float volume_ = 1.0f;
    float lastPitch_ = 1.0f;
    bool paused_ = false;
};

// With wantDevice, opens the sound device through SDL_mixer; when that is not
// wanted or fails (no sound card), returns the silent backend.
std::unique_ptr<AudioService> CreateAudioService(bool wantDevice);

}  // namespace eng
