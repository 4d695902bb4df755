#include "foundation/GameServices.h"

#include <memory>

#include "platform/audio/AudioService.h"
#include "platform/device/Device.h"

namespace {

struct Bound {
    eng::Device* device = nullptr;
    eng::AudioService* audio = nullptr;
    std::filesystem::path dataFolder;
};

Bound& State() {
    static Bound bound;
    return bound;
}

eng::Device& FallbackDevice() {
    static eng::Device device;
    return device;
}

eng::AudioService& FallbackAudio() {
    static std::unique_ptr<eng::AudioService> audio = eng::CreateAudioService(false);
    return *audio;
}

}  // namespace

eng::Device& GameServices::device() { return State().device ? *State().device : FallbackDevice(); }
eng::AudioService& GameServices::audio() { return State().audio ? *State().audio : FallbackAudio(); }
const std::filesystem::path& GameServices::dataFolder() { return State().dataFolder; }

// Replaces all three values together. The pointers are only stored, so the caller keeps ownership
// and has to keep both objects alive until Unbind() or another Bind().
void GameServices::Bind(eng::Device* device, eng::AudioService* audio, std::filesystem::path dataFolder) {
    State() = {device, audio, std::move(dataFolder)};
}

void GameServices::Unbind() { State() = {}; }
