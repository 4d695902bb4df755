#pragma once
#include "platform/audio/AudioService.h"

namespace eng {

// The backend without a sound device: keeps the shared bookkeeping (so tests
// and the headless game can read what was played) and makes no sound.
class SilentAudioService final : public AudioService {
public:
    SilentAudioService() = default;
    const char* BackendName() const override;

protected:
    void DoRegister(const std::string& name, const ClipRecipe& recipe) override;
    void DoPlay(const std::string& name, float pitch) override;
    void DoSetVolume(float volume) override;
    void DoPause(bool paused) override;
};

}  // namespace eng
