#include "app/GameApp.h"

#include "app/FrameCommit.h"
#include "app/InputListener.h"
#include "foundation/AppLifecycle.h"
#include "platform/services/LocalNotificationsStandIn.h"
#include "platform/services/RemoteConfigStandIn.h"

#include "content/JsonFields.h"
#include "scenes/SceneCatalog.h"
#include "content/ShippedContent.h"
#include "content/SoundCatalog.h"
#include "foundation/CameraManager.h"
#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/StoredRange.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UiSystem.h"
#include "scenes/BootSceneBuilder.h"
#include "platform/services/AnalyticsPublisher.h"
#include "services/AnalyticsService.h"

#ifndef SPINNERS_VERSION
#define SPINNERS_VERSION "1.0.0"
#endif

namespace {
constexpr const char* kStoreFileName = "settings.store";
constexpr float kWindowAdSeconds = 3.0f;
constexpr float kWindowAdLoadSeconds = 1.5f;  // a phone network's load, so the app-open cover is seen
// The colour behind the arena, around the letterbox.
constexpr eng::Color kBackground = eng::Color::Rgb(0x0f1226);
constexpr eng::Rect kPortrait{0, 0, 540, 960};  // the reference area
}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() { Shutdown(); }

bool GameApp::Init(const Options& options, std::string& error) {
    headless_ = options.headless;
#ifdef NDEBUG
    debugTools_ = options.debug;
#else
    debugTools_ = true;
#endif
    windowServices_ = !headless_ || options.asWindow;
    if (!options.contentDir.empty()) content::UseContentFolder(options.contentDir);
    if (!ShippedContent::Check(error)) {
        error = "the content in " + content::ContentFolder().string() + " fails its checks: " + error;
        return false;
    }
    dataFolder_ = options.dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    if (!eng::EnsureWritableFolder(dataFolder_, error)) {
        error = "cannot use the data folder " + dataFolder_.string() + ": " + error;
        return false;
    }
    if (!store_.Open(dataFolder_ / kStoreFileName)) {
        error = "cannot open the settings store in " + dataFolder_.string();
        return false;
    }
    StoredRange::ForgetReports();  // a damaged value of this store is reported once
    engine_ = std::make_unique<eng::Engine>();
    BindServices(options);
    ui_ = std::make_unique<eng::UiSystem>(*engine_);
    engine_->SetPointerRouter(ui_.get());
    physics_ = std::make_unique<eng::PhysicsWorld>();
    physics_->Install(*engine_);
    engine_->SetPhysicsStep([this](float dt) {
        const auto start = DebugStats::Clock::now();
        physics_->Step(dt);
        debugStats_.AddPhysics(DebugStats::Clock::now() - start);
    });
    VandrelSDKSettings sdk;
    sdk.dataFolder = dataFolder_;
    sdk.testGroupOverride = options.testGroup;
    sdk.random = &GameRandom::Get();
    // A person in the window should see the advert card and its countdown.
    // A replayed window session gets the same, so it plays out alike.
    if (windowServices_) sdk.adShowSeconds = kWindowAdSeconds;
    if (windowServices_) sdk.adLoadSeconds = kWindowAdLoadSeconds;
    BootSceneBuilder::SetServiceSettings(sdk, windowServices_);
    analytics_ = std::make_unique<eng::AnalyticsPublisher>();
    analytics_->SetDataFolder(dataFolder_);
    eng::LocalNotificationsStandIn::Shared() = eng::LocalNotificationsStandIn{};
    eng::RemoteConfigStandIn::Shared() = eng::RemoteConfigStandIn{};  // each game serves only its own values
    eng::LocalNotificationsStandIn::Shared().SetFile(std::filesystem::path(dataFolder_) / "notifications.json");
    AnalyticsService::Bind(analytics_.get());
    frameCommit_ = std::make_unique<FrameCommit>(store_, *analytics_, *engine_);
    engine_->AddFrameHooks(frameCommit_.get());
    SceneCatalog::RegisterAll(*engine_);
    engine_->LoadSceneNow(SceneCatalog::kBoot);
    return true;
}

void GameApp::BindServices(const Options& options) {
    // Headless runs keep their own clock, so the same script replays alike.
    // A recorded window session does too: its replay needs the same clock.
    device_.UseSimulatedClock(headless_ || !options.recordFile.empty() || !options.startClock.empty());
    eng::DateTime start;
    if (!options.startClock.empty() && eng::DateTime::ParseIso(options.startClock, start)) device_.SetClockUtc(start);
    device_.SetAppVersion(SPINNERS_VERSION);
    if (options.platform != "desktop") {
        device_.SetMobile(true);
        device_.SetPlatformName(options.platform == "android" ? "Android" : "IPhonePlayer");
    }
    SettingsStore::Bind(&store_);
    // The one owner of the seed: every game-state draw comes from GameRandom.
    GameRandom::Seed(options.seed);
    engine_->cosmetic.Seed(options.seed ^ 0x5bd1e995u);
    audio_ = eng::CreateAudioService(!headless_);
    SoundCatalog::Shipped().RegisterAll(*audio_);
    GameServices::Bind(&device_, audio_.get(), dataFolder_);
    Extension::SetCulture(device_.culture());
    Extension::SetVersionSource([this] { return device_.AppVersion(); });
}

void GameApp::QueuePointer(const eng::PointerEvent& event) {
    if (listener_) listener_->Pointer(event);
    engine_->input.Queue(event);
}

void GameApp::SetFocus(bool focused) {
    if (listener_) listener_->Focus(focused);
    AppLifecycle::SetPaused(!focused);
}

void GameApp::QueueBack() {
    if (listener_) listener_->Back();
    engine_->input.QueueBack();
}

void GameApp::Frame(float seconds) {
    const auto start = DebugStats::Clock::now();
    engine_->Frame(seconds);
    const auto end = DebugStats::Clock::now();
    // The level is read only for the panel: a damaged value's warning stays
    // where the game itself reads it.
    debugStats_.FrameDone(end - start, end, store_.SaveCount(), debugTools_ ? CheckedSettings::LevelIndex() : 0);
    device_.AdvanceClock(seconds);
    if (listener_) listener_->FrameDone();
    if (!reportedStartup_ && engine_->activeSceneIndex() == SceneCatalog::kMain) {
        reportedStartup_ = true;
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProcessStart());
        eng::Log::Info("Startup: first main-scene frame " + std::to_string(ms.count()) + " ms after process start");
    }
}

std::chrono::steady_clock::time_point GameApp::ProcessStart() {
    // Initialised during static initialisation, before main() runs.
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

namespace {
[[maybe_unused]] const auto kTouchProcessStart = GameApp::ProcessStart();
}

void GameApp::CommitNow() {
    if (frameCommit_) frameCommit_->Commit();
}

void GameApp::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(kFrameSeconds);
}

eng::Camera GameApp::CurrentCamera() const { return eng::Camera(CameraManager::ViewPose()); }

bool GameApp::Render(eng::RenderTarget& target, const std::string& screenshotPath) {
    const auto start = DebugStats::Clock::now();
    eng::Painter& painter = target.BeginFrame(kBackground);
    const eng::Camera camera = CurrentCamera();
    // A window of another shape shows the portrait game in the middle and
    // leaves the bars beside it plain: nothing of the arena spills there.
    painter.PushClip(kPortrait);
    eng::SceneRenderer::Draw(*engine_, camera, painter);
    ui_->Draw(painter);
    debugStats_.Drawn(DebugStats::Clock::now() - start);
    if (overlay) overlay(painter);
    painter.PopClip();
    const bool saved = screenshotPath.empty() || target.SaveScreenshotPng(screenshotPath);
    target.EndFrame();
    return saved;
}

void GameApp::Shutdown() {
    if (shutDown_ || !engine_) return;
    shutDown_ = true;
    frameCommit_->Commit();
    engine_->SetPointerRouter(nullptr);
    engine_.reset();
    ui_.reset();
    physics_.reset();
    GameServices::Unbind();
    AnalyticsService::Bind(nullptr);
    SettingsStore::Bind(nullptr);
    Extension::SetVersionSource(nullptr);
}
