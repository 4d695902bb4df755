/*
 * Tests the path from the sound recipe file to playable clips. The shipped file is loaded, every
 * recipe is synthesized to samples and compared with the others, and the clips are then registered
 * with an audio service that records what was played. A second test writes faulty files one after
 * another and checks that loading fails with an exact message start and leaves the catalog empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/SoundCatalog.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudioService.h"
#include "support/TempDir.h"

namespace {

const std::string kSoundsFile = std::string(SPINNERS_CONTENT_DIR) + "/sounds.json";

// Names the shipped file has to define. It may define more, since each name here is only looked
// up. The playback check compares against this same list, so its order matters there.
const std::vector<std::string> kClipNames = {
    "ButtonClick", "CollectClick", "CloseButton", "StartButton", "Merge", "FailedMerge", "SpinnerSpawned", "LevelUp",
    "LevelLose", "CashMultiplier", "newSpinnerUnlocked", "announcement", "GauntletHit1", "GauntletHit2",
    "GauntletHit3", "GauntletLevelUp", "GauntletFail", "GauntletPop", "GauntletRunSuccess", "GauntletSlotMachine",
    "GauntletFreezeEffect", "GauntletFrenzyEffect", "GauntletHealEffect", "GauntletSmallWinEffect",
    "GauntletTickEffect", "GauntletSpinnerPlacedEffect", "GauntletXPCollect", "GauntletZapEffect",
    "GauntletUnlockEffect", "GauntletPurchaseEffect", "GauntletBloodThirstEffect", "GauntletDodgeEffect",
    "GauntletMergeMasterEffect", "GauntletSurvivorEffect"};

TEST(SoundCatalog, RealFileHasEveryClipEachAudibleAndDistinct) {
    SoundCatalog catalog;
    std::string error;
    ASSERT_TRUE(SoundCatalog::Load(kSoundsFile, catalog, error)) << error;
    for (const auto& name : kClipNames) EXPECT_TRUE(catalog.clips().count(name)) << name;
    // The vectors are compared element by element, so the order of the hit clips counts as well as
    // their names.
    EXPECT_EQ(catalog.hitClips(), (std::vector<std::string>{"GauntletHit1", "GauntletHit2", "GauntletHit3"}));

    // Holds the samples of each clip handled so far. Inserting a vector that is already present
    // returns false in second, which is how two recipes with identical output are caught.
    std::set<std::vector<int16_t>> seen;
    for (const auto& [name, recipe] : catalog.clips()) {
        const auto pcm = eng::Synthesize(recipe, 44100);
        EXPECT_GT(pcm.size(), 441u) << name;  // at least 10 ms
        EXPECT_TRUE(seen.insert(pcm).second) << name << " sounds exactly like another clip";
    }

    eng::SilentAudioService audio;
    catalog.RegisterAll(audio);
    // Played must equal the list exactly, so a name that is dropped, repeated or recorded out of
    // order fails the test.
    for (const auto& name : kClipNames) audio.Play(name);
    EXPECT_EQ(audio.Played(), kClipNames);
}

// Each case replaces the whole Merge clip (or the hit list) in a small file.
struct BadCase {
    std::string text;
    // Start of the expected message, not all of it. Texts such as "expected 1.." stop early so
    // that the rest of the wording is left open.
    std::string error;
};

TEST(SoundCatalog, BadFieldsAreRejectedWithFileAndFieldNamed) {
    // A valid tail shared by most cases, so that the clip in front of it holds the only fault. The
    // hit list cases write their own ending.
    const std::string hits = R"("hitClips": ["Merge"])";
    // The "duraton" case breaks two rules at once, because duration is then missing too. The
    // expected message is the unknown field, so a misspelled key is reported before the gap it
    // causes. Numbers are checked against their range: a start of 5 lies below 20 and a gain of 2
    // lies above 1.
    const std::vector<BadCase> cases = {
        {R"({"clips": {"Merge": {"segments": [{"wave": "sqr", "from": 440, "duration": 0.1}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].wave: unknown waveform 'sqr'"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 440}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].duration: missing"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 440, "duraton": 0.1}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].duraton: unknown field"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": "440", "duration": 0.1}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].from: expected a number"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 5, "duration": 0.1}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].from: 5 is outside 20..16000"},
        {R"({"clips": {"Merge": {"gain": 2, "segments": [{"wave": "sine", "from": 440, "duration": 0.1}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.gain: 2 is outside 0..1"},
        {R"({"clips": {"Merge": {"segments": []}}, )" + hits + "}", "sounds.json: clips.Merge.segments: expected 1.."},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1, "vibrato": {"rate": 5}}]}}, )" + hits + "}",
         "sounds.json: clips.Merge.segments[0].vibrato.depth: missing"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1}]}}, "hitClips": ["Hit9"]})",
         "sounds.json: hitClips[0]: no clip named 'Hit9'"},
        {R"({"clips": {"Merge": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1}]}}})",
         "sounds.json: hitClips: missing"},
        {R"({"clips": {"Merge": )", "sounds.json: [json.exception.parse_error"},
    };
    const TempDir dir("sounds");
    const auto file = dir / "sounds.json";
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.text;
        SoundCatalog catalog;
        std::string error;
        EXPECT_FALSE(SoundCatalog::Load(file, catalog, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
        // Holds for the hit list cases too, where the Merge clip itself is valid: a failed load
        // hands out no partial catalog.
        EXPECT_TRUE(catalog.clips().empty());
    }
    std::string error;
    SoundCatalog catalog;
    // The message starts with the name of the requested file, without its folder.
    EXPECT_FALSE(SoundCatalog::Load(dir / "missing.json", catalog, error));
    EXPECT_EQ(error.rfind("missing.json: cannot open", 0), 0u) << error;
}

}  // namespace
