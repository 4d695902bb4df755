/*
 * Runs the start of the game on a real engine with a test device and an audio service that records
 * its clips. The fixture registers a boot scene, which creates AppStart, and a main scene that
 * only counts its loads, so the tests can raise the two start signals, step frames and see when
 * the main scene arrives. Further tests use the same setup for the singleton base class, the sound
 * and vibration switches and the button click sound.
 */
#include <gtest/gtest.h>

#include "content/JsonFields.h"
#include "content/SoundCatalog.h"
#include "services/AppStart.h"
#include "foundation/ClickSound.h"
#include "foundation/CustomSingleton.h"
#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "foundation/settings/GameSettings.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/UiButton.h"
#include "services/AppOpenAdManager.h"
#include "services/VandrelSDK.h"

namespace {

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::Clear();
        // No store is bound here, so settings land in the store shared by the whole process.
        // Clearing it keeps values from an earlier test, such as a changed Sound switch, out of
        // this one.
        SettingsStore::Get().DeleteAll();
        audio_ = eng::CreateAudioService(false);
        SoundCatalog sounds;
        std::string error;
        ASSERT_TRUE(SoundCatalog::Load(content::ContentFolder() / "sounds.json", sounds, error)) << error;
        // Clips are registered and the services bound before the boot scene loads, so its
        // components find both in place.
        sounds.RegisterAll(*audio_);
        GameServices::Bind(&device_, audio_.get(), {});
        engine_.RegisterScene(0, "Boot", [this](eng::Scene& s) {
            eng::Object& o = s.CreateObject("AppStart");
            o.AddComponent<AppStart>();
            // AppStart must outlive the boot scene: the tests still reach its instance after the
            // main scene has loaded.
            engine_.DontDestroyOnLoad(o);
        });
        engine_.RegisterScene(1, "Main", [this](eng::Scene&) { ++mainLoads_; });
        engine_.LoadSceneNow(0);
    }
    // The services were given pointers to members of this fixture, so they are unbound before
    // those members are destroyed.
    void TearDown() override { GameServices::Unbind(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60);
    }

    eng::Device device_;
    std::unique_ptr<eng::AudioService> audio_;
    // Declared after the device and the audio service, so it is destroyed before them and its
    // scene objects go first.
    eng::Engine engine_;
    int mainLoads_ = 0;
};

TEST_F(BootTest, WaitsForBothSignalsInEitherOrderAndLoadsOnce) {
    // The finish signal comes first and has to be remembered, because the group is assigned only
    // 30 frames later.
    AppOpenAdManager::OnAppOpenAdFinish().Raise(true);
    Frames(30);
    EXPECT_EQ(mainLoads_, 0) << "no test group yet";
    VandrelSDK::OnTestGroupAssigned().Raise(2);
    Frames(1);
    EXPECT_EQ(mainLoads_, 1) << "loads on the first frame after the group arrives";
    ASSERT_NE(AppStart::instance(), nullptr);
    EXPECT_TRUE(AppStart::instance()->firstSession);
    AppOpenAdManager::OnAppOpenAdFinish().Raise(true);
    AppOpenAdManager::OnAppOpenAdFinish().Raise(false);
    Frames(30);
    EXPECT_EQ(mainLoads_, 1) << "a later finish never loads again";
}

TEST_F(BootTest, ALaterFinishAloneDoesNotCount) {
    VandrelSDK::OnTestGroupAssigned().Raise(1);
    // A finish raised with false is not the awaited signal. The group alone then leaves the main
    // scene unloaded for these 30 frames, which is half a second.
    AppOpenAdManager::OnAppOpenAdFinish().Raise(false);
    Frames(30);
    EXPECT_EQ(mainLoads_, 0);
}

TEST_F(BootTest, GoesOnAfterTenSecondsWhenASignalNeverComes) {
    VandrelSDK::OnTestGroupAssigned().Raise(3);
    // 540 frames are 9 seconds, still inside the wait. The 61 that follow make 601 frames, just
    // over 10 seconds, so the timeout has passed even with small rounding errors in the frame
    // time.
    Frames(9 * 60);
    EXPECT_EQ(mainLoads_, 0);
    Frames(61);
    EXPECT_EQ(mainLoads_, 1);
    EXPECT_TRUE(eng::Log::Contains("app-open advert flow did not finish within 10 s"));
}

class Manager : public CustomSingleton<Manager> {};

// The second instance takes over and the log names its object. Once it is destroyed the accessor
// falls back to the first, and after that one is gone it returns null with a reference count of 0.
TEST_F(BootTest, SingletonNewestWinsAndTheAccessorNeverDangles) {
    eng::Object& a = engine_.activeScene()->CreateObject("first");
    a.AddComponent<Manager>();
    eng::Object& b = engine_.activeScene()->CreateObject("second");
    Manager& newer = b.AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &newer);
    EXPECT_TRUE(eng::Log::Contains("Attemped to create additional static instance: second"));
    engine_.Destroy(&b);
    // The survivor is found again in the scene.
    ASSERT_NE(Manager::instance(), nullptr);
    EXPECT_EQ(&Manager::instance()->object(), &a);
    engine_.Destroy(&a);
    EXPECT_EQ(Manager::instance(), nullptr);
    EXPECT_EQ(Manager::referenceCount(), 0);
}

TEST_F(BootTest, SoundAndVibrationFollowTheirSwitches) {
    SoundManager& sound = engine_.activeScene()->CreateObject("SoundManager").AddComponent<SoundManager>();
    sound.MergeSound();
    sound.HitSound();
    ASSERT_EQ(audio_->Played().size(), 2u);
    EXPECT_EQ(audio_->Played()[0], "Merge");
    // The hit sound may be any of the numbered hit clips, so only the start of the name is
    // compared.
    EXPECT_EQ(audio_->Played()[1].rfind("GauntletHit", 0), 0u);
    GameSettings::Sound.Set("true");  // only the exact "True" is on
    sound.MergeSound();
    sound.HitSound();
    // The count is still 2, so neither call played anything with the switch off.
    EXPECT_EQ(audio_->Played().size(), 2u);

    VibratePop::Vibrate();
    EXPECT_TRUE(device_.Vibrations().empty()) << "a desktop does not vibrate";
    device_.SetMobile(true);
    VibratePop::Vibrate();
    GameSettings::Vibration.Set("False");
    VibratePop::Vibrate();
    // Three calls leave one entry: the first ran on a desktop, the second on a mobile device with
    // the switch at its default, and the third with the switch off.
    EXPECT_EQ(device_.Vibrations(), std::vector<int>{50});
}

TEST_F(BootTest, ClickSoundTakesTheFirstSwitchInOrder) {
    engine_.activeScene()->CreateObject("SoundManager").AddComponent<SoundManager>();
    eng::Object& o = engine_.activeScene()->CreateObject("button");
    auto& button = o.AddComponent<eng::UiButton>();
    auto& click = o.AddComponent<ClickSound>();
    // Both switches are on, and the single clip expected below shows that Click is taken before
    // Close and that only one sound is played.
    click.Click = true;
    click.Close = true;
    Frames(1);
    button.Click();
    EXPECT_EQ(audio_->Played(), std::vector<std::string>{"ButtonClick"});
}

}  // namespace
