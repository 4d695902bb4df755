#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioService.h"

namespace eng {

// Plays clips through SDL_mixer. Each clip is synthesized once, at
// registration, in the device's own rate, format and channel count.
class MixerAudioService final : public AudioService {
public:
    // Opens SDL audio and the mixer; nullptr and `error` set on failure
    // (the audio subsystem is then shut again).
    static std::unique_ptr<MixerAudioService> Open(std::string& error);
    ~MixerAudioService() override;

    const char* BackendName() const override;

protected:
    void DoRegister(const std::string& name, const ClipRecipe& recipe) override;
    void DoPlay(const std::string& name, float pitch) override;
    void DoSetVolume(float volume) override;
    void DoPause(bool paused) override;

private:
    struct DeviceFormat {
        int rate = 0;
        unsigned format = 0;
        int channels = 0;
    };
    struct Clip;

    explicit MixerAudioService(DeviceFormat device);
    // The clip in device format; nullptr (logged) when it cannot be made.
    std::unique_ptr<Clip> Build(const std::string& name, const ClipRecipe& recipe) const;

    DeviceFormat device_;
    std::unordered_map<std::string, std::unique_ptr<Clip>> clips_;
    std::unordered_map<std::string, ClipRecipe> recipes_;
    // Pitched variants, made on first play, by name and pitch in thousandths.
    std::unordered_map<std::string, std::unique_ptr<Clip>> pitched_;
};

}  // namespace eng
