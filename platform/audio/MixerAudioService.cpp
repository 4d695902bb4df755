/*
 * Owns the SDL_mixer device and plays synthesized clips on it. Open acquires the device and learns
 * its real format, DoRegister has Build synthesize and convert each clip to that format, and
 * DoPlay starts the result on a free channel. Other pitches are built on first use and cached,
 * which is why the recipes are kept too. All chunks must be freed before the device closes.
 */
#include "platform/audio/MixerAudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kChunkBytes = 1024;
// Enough for a burst of overlapping hits plus interface sounds.
constexpr int kMixingChannels = 16;

// SDL_mixer's device is process-wide, so only one service may own it.
bool g_deviceOwned = false;

}  // namespace

// A synthesized clip in device format. The chunk points into `bytes`
// (Mix_QuickLoad_RAW does not copy), so the chunk is freed first.
struct MixerAudioService::Clip {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Clip() {
        if (chunk) Mix_FreeChunk(chunk);  // also halts channels playing it
    }
};

std::unique_ptr<MixerAudioService> MixerAudioService::Open(std::string& error) {
    // Cleared again by the destructor, so a new service can open once the old one is gone.
    if (g_deviceOwned) {
        error = "the sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kChunkBytes) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        // Each failure undoes the steps that had succeeded, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat device;
    Uint16 format = 0;
    // The device may differ from what was requested, so clips are built to the values reported
    // here.
    if (Mix_QuerySpec(&device.rate, &format, &device.channels) == 0 || device.rate <= 0 || device.channels <= 0) {
        error = std::string("Mix_QuerySpec: ") + Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device.format = format;
    Mix_AllocateChannels(kMixingChannels);
    g_deviceOwned = true;
    Log::Info("Audio: " + std::to_string(device.rate) + " Hz, " + std::to_string(device.channels) + " channel(s), driver " +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<MixerAudioService>(new MixerAudioService(device));
}

MixerAudioService::MixerAudioService(DeviceFormat device) : device_(device) {}

MixerAudioService::~MixerAudioService() {
    // Playback stops first, then the chunks are freed while the mixer is still open, and ownership
    // is given up last.
    Mix_HaltChannel(-1);
    pitched_.clear();
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOwned = false;
}

const char* MixerAudioService::BackendName() const { return "mixer"; }

void MixerAudioService::DoRegister(const std::string& name, const ClipRecipe& recipe) {
    clips_.erase(name);  // an older clip of that name stops and is freed
    // Variants made from the old recipe would be stale. The "@" limits the match to this name:
    // registering "hit" drops "hit@1500" but keeps "hitBig@1500".
    std::erase_if(pitched_, [&](const auto& entry) { return entry.first.starts_with(name + "@"); });
    // Stored before the build, so every name in clips_ has a recipe for DoPlay to look up.
    recipes_[name] = recipe;
    if (auto clip = Build(name, recipe)) clips_[name] = std::move(clip);
}

std::unique_ptr<MixerAudioService::Clip> MixerAudioService::Build(const std::string& name,
                                                                  const ClipRecipe& recipe) const {
    // Rendering at the device's rate leaves only sample format and channel count to convert.
    const std::vector<int16_t> pcm = Synthesize(recipe, device_.rate);
    if (pcm.empty()) return nullptr;  // nothing audible; Play stays a no-op

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, device_.rate, static_cast<SDL_AudioFormat>(device_.format),
                          static_cast<Uint8>(device_.channels), device_.rate) < 0) {
        Log::Warning("Audio: cannot convert clip '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    auto clip = std::make_unique<Clip>();
    const int srcBytes = static_cast<int>(pcm.size() * sizeof(int16_t));
    // SDL converts in place and the data may grow on the way, so the buffer needs len_mult times
    // the source size.
    clip->bytes.resize(static_cast<size_t>(srcBytes) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(clip->bytes.data(), pcm.data(), static_cast<size_t>(srcBytes));
    cvt.buf = clip->bytes.data();
    cvt.len = srcBytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: cannot convert clip '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    // The buffer can be larger than the converted sound, so the real length is passed rather than
    // the buffer size.
    const Uint32 length = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(srcBytes);
    clip->chunk = Mix_QuickLoad_RAW(clip->bytes.data(), length);
    if (!clip->chunk) {
        Log::Warning("Audio: cannot load clip '" + name + "': " + Mix_GetError());
        return nullptr;
    }
    return clip;
}

void MixerAudioService::DoPlay(const std::string& name, float pitch) {
    auto it = clips_.find(name);
    // A clip that could not be built has no entry, and playing it does nothing.
    if (it == clips_.end()) return;
    Mix_Chunk* chunk = it->second->chunk;
    // Rounding bounds the number of variants: 1.25 and 1.2504 share "hit@1250", and 1.0004 uses
    // the plain clip.
    const long thousandths = std::lround(pitch * 1000.0f);
    if (thousandths != 1000) {
        const std::string key = name + "@" + std::to_string(thousandths);
        auto variant = pitched_.find(key);
        if (variant == pitched_.end())
            variant = pitched_.emplace(key, Build(name, Pitched(recipes_.at(name), static_cast<float>(thousandths) / 1000.0f))).first;
        // A failed build stays cached as null, so it is not tried again on each play.
        if (!variant->second) return;
        chunk = variant->second->chunk;
    }
    // -1 = every channel busy: the one-shot is dropped, like a full voice pool.
    Mix_PlayChannel(-1, chunk, 0);
}

void MixerAudioService::DoSetVolume(float volume) {
    // -1 addresses all channels. The base class has already limited volume to 0..1, so 0.5 gives
    // 64 of SDL_mixer's 128.
    Mix_Volume(-1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioService::DoPause(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace eng
