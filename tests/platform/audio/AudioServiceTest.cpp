/*
 * Checks the audio service through its own record of plays, so no sound has to be heard. The
 * silent backend shows the rules for unknown clips, pausing, volume and the length of the record.
 * The factory tests then put whichever backend opens through the same calls. A clip must be
 * registered before a play of it counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioService.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

ClipRecipe Beep() {
    ClipRecipe r;
    ClipSegment s;
    s.duration = 0.05f;
    r.segments.push_back(s);
    return r;
}

TEST(SilentAudioService, RecordsPlaysAndWarnsOnceAboutUnknownClips) {
    // The log is shared by the whole process, so earlier warnings must go before the count below
    // means anything.
    Log::Clear();
    SilentAudioService audio;
    audio.RegisterClip("Merge", Beep());
    audio.RegisterClip("ButtonClick", Beep());
    audio.Play("Merge");
    audio.Play("Nope");
    audio.Play("Nope");
    audio.Play("ButtonClick");
    audio.Play("Merge");
    // Unknown clips leave no trace in the record, and the known ones keep their order.
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Merge", "ButtonClick", "Merge"}));
    EXPECT_EQ(Log::Count("unknown clip 'Nope'"), 1);
    audio.ClearPlayed();
    EXPECT_TRUE(audio.Played().empty());
}

TEST(SilentAudioService, PauseStopsNewPlaysAndVolumeIsClamped) {
    SilentAudioService audio;
    audio.RegisterClip("Hit", Beep());
    audio.PauseAll();
    EXPECT_TRUE(audio.IsPaused());
    audio.Play("Hit");
    EXPECT_TRUE(audio.Played().empty());
    audio.ResumeAll();
    // A play made during the pause is dropped, not queued: after resuming, the record holds this
    // one alone.
    audio.Play("Hit");
    EXPECT_EQ(audio.Played().size(), 1u);

    audio.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.Volume(), 0.25f);
    audio.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.Volume(), 1.0f);
    audio.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(), 0.0f);
}

TEST(SilentAudioService, PlayRecordKeepsTheNewestWithinItsBound) {
    SilentAudioService audio;
    audio.RegisterClip("A", Beep());
    audio.RegisterClip("B", Beep());
    // With the B that follows, this makes 11 plays more than fit, so the 11 oldest must give way.
    for (size_t i = 0; i < AudioService::kMaxRecordedPlays + 10; ++i) audio.Play("A");
    audio.Play("B");
    EXPECT_EQ(audio.Played().size(), AudioService::kMaxRecordedPlays);
    EXPECT_EQ(audio.Played().back(), "B");
}

TEST(CreateAudioService, WithoutDeviceGivesSilent) {
    EXPECT_STREQ(CreateAudioService(false)->BackendName(), "silent");
}

// Tests run with SDL_AUDIODRIVER=dummy, which may or may not open; either
// backend must work and shut down so that the device can be opened again.
TEST(CreateAudioService, WithDeviceWorksWhicheverBackendOpensAndReopens) {
    // The service of the first round is destroyed at the end of the loop body, so the second round
    // has to open the device again.
    for (int round = 0; round < 2; ++round) {
        auto audio = CreateAudioService(true);
        ASSERT_NE(audio, nullptr);
        audio->RegisterClip("Merge", Beep());
        audio->RegisterClip("Merge", Beep());  // replacing a clip is allowed
        audio->SetVolume(0.5f);
        audio->Play("Merge");
        audio->PauseAll();
        audio->ResumeAll();
        audio->Play("Merge");
        // Pitched plays make (and reuse) a variant; a replaced clip drops its variants.
        audio->Play("Merge", 1.5f);
        audio->Play("Merge", 1.5f);
        audio->RegisterClip("Merge", Beep());
        // Pitch is held to the upper limit, while a NaN, which no comparison could clamp, falls
        // back to 1.
        audio->Play("Merge", 99.0f);
        EXPECT_EQ(audio->LastPitch(), AudioService::kMaxPitch);
        audio->Play("Merge", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(audio->LastPitch(), 1.0f);
        // Two plain plays, two at 1.5, one at 99 and one with NaN make six; replacing the clip
        // does not clear the record.
        EXPECT_EQ(audio->Played().size(), 6u) << audio->BackendName();
    }
}

}  // namespace
}  // namespace eng
