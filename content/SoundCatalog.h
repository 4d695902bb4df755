#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/audio/ClipRecipe.h"

// The authored sound effects (content/sounds.json): one synthesis recipe per
// clip name, and the list of interchangeable hit clips.
class SoundCatalog {
public:
    // Reads and checks `file`. On failure returns false, leaves `out`
    // untouched and sets `error` to "<file name>: <field>: <problem>".
    static bool Load(const std::filesystem::path& file, SoundCatalog& out, std::string& error);
    // content/sounds.json, loaded once; empty when it fails its checks
    // (reported to ShippedContent: the game stops at start then).
    static const SoundCatalog& Shipped();

    const std::map<std::string, eng::ClipRecipe>& clips() const { return clips_; }
    const std::vector<std::string>& hitClips() const { return hitClips_; }

    // Registers every clip under its name.
    void RegisterAll(eng::AudioService& audio) const;

private:
    std::map<std::string, eng::ClipRecipe> clips_;
    std::vector<std::string> hitClips_;
};
