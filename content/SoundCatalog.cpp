/*
 * Reads the synthesis recipes of the sound effects and hands them to the audio service. Load
 * parses each clip into segments, checks ranges and total length, and then checks that the hit
 * clips name parsed clips. Errors are thrown as field errors carrying the path of the bad value,
 * and the caller's catalogue is replaced only after everything has passed. RegisterAll is a
 * separate step, to be called on a loaded catalogue.
 */
#include "content/SoundCatalog.h"

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;
using namespace content;

namespace {

// Bounds of authored values; beyond them a clip is a typo, not a sound.
constexpr double kMinHz = 20.0;
constexpr double kMaxHz = 16000.0;
constexpr double kMaxSegmentSeconds = 2.0;
constexpr double kMaxClipSeconds = 3.0;
constexpr size_t kMaxSegments = 24;
constexpr double kMaxVibratoHz = 40.0;
constexpr double kMaxVibratoDepth = 0.5;

eng::Waveform ParseWave(const json& value, const std::string& where) {
    if (!value.is_string()) throw FieldError(where, "expected a text");
    const std::string name = value.get<std::string>();
    if (name == "sine") return eng::Waveform::Sine;
    if (name == "square") return eng::Waveform::Square;
    if (name == "triangle") return eng::Waveform::Triangle;
    if (name == "saw") return eng::Waveform::Saw;
    if (name == "noise") return eng::Waveform::Noise;
    throw FieldError(where, "unknown waveform '" + name + "'");
}

// Both fields are required once a vibrato is given. The values go straight into the segment, which
// keeps its own defaults when ParseSegment finds no vibrato.
void ParseVibrato(const json& value, const std::string& where, eng::ClipSegment& seg) {
    RequireObject(value, where, {"rate", "depth"});
    seg.vibratoHz = Number(Member(value, "rate", where), where + ".rate", 0.0, kMaxVibratoHz);
    seg.vibratoDepth = Number(Member(value, "depth", where), where + ".depth", 0.0, kMaxVibratoDepth);
}

eng::ClipSegment ParseSegment(const json& value, const std::string& where) {
    RequireObject(value, where, {"wave", "start", "from", "to", "duration", "volume", "attack", "decay", "vibrato"});
    eng::ClipSegment seg;
    seg.wave = ParseWave(Member(value, "wave", where), where + ".wave");
    // Left unset when absent, which is different from 0: ParseClip then counts the segment from
    // the end of the one before it.
    if (value.contains("start")) seg.start = Number(value["start"], where + ".start", 0.0, kMaxClipSeconds);
    seg.fromHz = Number(Member(value, "from", where), where + ".from", kMinHz, kMaxHz);
    // Without "to" the segment ends at its starting pitch, so there is no sweep. This needs fromHz
    // to be read first.
    seg.toHz = OptionalNumber(value, "to", where, kMinHz, kMaxHz, seg.fromHz);
    seg.duration = Number(Member(value, "duration", where), where + ".duration", 0.005, kMaxSegmentSeconds);
    // Passing the segment's current value as the fallback keeps the default of ClipSegment in one
    // place; attack and decay do the same.
    seg.volume = OptionalNumber(value, "volume", where, 0.0, 1.0, seg.volume);
    seg.attack = OptionalNumber(value, "attack", where, 0.0, kMaxSegmentSeconds, seg.attack);
    seg.decay = OptionalNumber(value, "decay", where, 0.0, kMaxSegmentSeconds, seg.decay);
    if (value.contains("vibrato")) ParseVibrato(value["vibrato"], where + ".vibrato", seg);
    return seg;
}

eng::ClipRecipe ParseClip(const json& value, const std::string& where) {
    RequireObject(value, where, {"gain", "segments"});
    eng::ClipRecipe recipe;
    recipe.gain = OptionalNumber(value, "gain", where, 0.0, 1.0, recipe.gain);
    const json& segments = Member(value, "segments", where);
    if (!segments.is_array() || segments.empty() || segments.size() > kMaxSegments) {
        throw FieldError(where + ".segments", "expected 1.." + std::to_string(kMaxSegments) + " segments");
    }
    // Holds the end of the previous segment in list order, not the latest end so far. Take a
    // segment of 0.2 s, then one with start 0.1 and duration 0.05: end goes from 0.2 to 0.15, and
    // a third segment without a start counts from 0.15.
    double end = 0.0;
    for (size_t i = 0; i < segments.size(); ++i) {
        recipe.segments.push_back(ParseSegment(segments[i], where + ".segments[" + std::to_string(i) + "]"));
        const auto& seg = recipe.segments.back();
        end = seg.start.value_or(static_cast<float>(end)) + seg.duration;
        // Tested for each segment, because a later one may end sooner and hide an overrun. Start
        // 2.5 with duration 1 passes both field limits but ends at 3.5 and is refused here.
        if (end > kMaxClipSeconds) {
            throw FieldError(where + ".segments[" + std::to_string(i) + "]",
                             "clip runs past " + NumberText(kMaxClipSeconds) + " s");
        }
    }
    return recipe;
}

// Each name must be a key of clips, so a misspelt hit clip fails the load instead of going
// unnoticed until it is played. File order is kept, and a name listed twice stays in the list
// twice.
std::vector<std::string> ParseHitClips(const json& value, const std::map<std::string, eng::ClipRecipe>& clips) {
    if (!value.is_array() || value.empty()) throw FieldError("hitClips", "expected a non-empty list of clip names");
    std::vector<std::string> names;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string where = "hitClips[" + std::to_string(i) + "]";
        if (!value[i].is_string()) throw FieldError(where, "expected a text");
        const std::string name = value[i].get<std::string>();
        if (!clips.count(name)) throw FieldError(where, "no clip named '" + name + "'");
        names.push_back(name);
    }
    return names;
}

}  // namespace

bool SoundCatalog::Load(const std::filesystem::path& file, SoundCatalog& out, std::string& error) {
    SoundCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"clips", "hitClips"});
            const json& clips = Member(root, "clips", "");
            if (!clips.is_object() || clips.empty()) throw FieldError("clips", "expected a non-empty object");
            for (const auto& [name, recipe] : clips.items()) loaded.clips_[name] = ParseClip(recipe, "clips." + name);
            // Needs clips_ complete, so it runs after the loop whatever the order of the two
            // fields in the file.
            loaded.hitClips_ = ParseHitClips(Member(root, "hitClips", ""), loaded.clips_);
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const SoundCatalog& SoundCatalog::Shipped() {
    static const SoundCatalog catalog = ShippedContent::Load("sounds.json", &Load, SoundCatalog{}, [] { return SoundCatalog{}; });
    return catalog;
}

// Goes through the clips in name order, as std::map keeps them. The empty fallback catalogue
// registers nothing.
void SoundCatalog::RegisterAll(eng::AudioService& audio) const {
    for (const auto& [name, recipe] : clips_) audio.RegisterClip(name, recipe);
}
