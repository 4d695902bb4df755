#pragma once
#include <filesystem>

namespace eng {
class Device;
class AudioService;
}  // namespace eng

// The platform services the game runs on, handed over once by the
// application before the first scene loads. Tests that bind nothing get a
// process-wide device and a silent audio service.
class GameServices {
public:
    static eng::Device& device();
    static eng::AudioService& audio();
    static const std::filesystem::path& dataFolder();

    static void Bind(eng::Device* device, eng::AudioService* audio, std::filesystem::path dataFolder);
    static void Unbind();
};
