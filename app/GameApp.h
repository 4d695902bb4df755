#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DebugStats.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"

namespace eng {
class AudioService;
class PhysicsWorld;
class UiSystem;
class RenderTarget;
class Camera;
class AnalyticsPublisher;
class Painter;
}  // namespace eng

// The whole game: platform services, the engine and the scenes, wired
// together once. The window loop and the headless driver both drive it.
class FrameCommit;
class InputListener;
class SessionRecorder;

class GameApp {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    GameApp();
    ~GameApp();

    // Opens the data folder and the store and loads the boot scene. False,
    // with `error` set, when the data folder cannot be used.
    bool Init(const Options& options, std::string& error);

    // Input from the window or the driver; a recorder, when set, hears it.
    void QueuePointer(const eng::PointerEvent& event);
    void SetFocus(bool focused);
    // The phone's back button (Esc in the window).
    void QueueBack();
    // The recorder, for the driver to finish; it hears inputs as a listener.
    void SetRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
    void Listen(InputListener* listener) { listener_ = listener; }
    SessionRecorder* recorder() const { return recorder_; }

    void Frame(float seconds = kFrameSeconds);
    // The debug panel and the driver's `debug` commands: with --debug, or
    // always in a build with assertions on.
    bool debugTools() const { return debugTools_; }
    const DebugStats& debugStats() const { return debugStats_; }
    // Drawn over the interface by Render (the debug panel); empty: nothing.
    std::function<void(eng::Painter&)> overlay;
    void Frames(int count);
    // Draws the frame; with a path, also writes it as a PNG (false when that
    // fails).
    bool Render(eng::RenderTarget& target, const std::string& screenshotPath = "");
    // The camera the next Render uses.
    eng::Camera CurrentCamera() const;

    // Commits the store and the files after it now, as the end of a frame
    // does (for changes made outside a frame).
    void CommitNow();
    // Saves what the game keeps and tears the scenes down in order.
    void Shutdown();

    eng::Engine& engine() { return *engine_; }
    eng::Device& device() { return device_; }
    eng::KeyValueStore& store() { return store_; }
    const eng::KeyValueStore& store() const { return store_; }
    eng::UiSystem& ui() { return *ui_; }
    eng::AudioService& audio() { return *audio_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    bool headless() const { return headless_; }
    static std::chrono::steady_clock::time_point ProcessStart();

private:
    void BindServices(const Options& options);

    eng::Device device_;
    eng::KeyValueStore store_;
    std::unique_ptr<eng::AudioService> audio_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::UiSystem> ui_;
    std::unique_ptr<eng::PhysicsWorld> physics_;
    std::unique_ptr<eng::AnalyticsPublisher> analytics_;
    std::unique_ptr<FrameCommit> frameCommit_;
    std::filesystem::path dataFolder_;
    SessionRecorder* recorder_ = nullptr;
    InputListener* listener_ = nullptr;  // the recorder, seen as what hears inputs
    DebugStats debugStats_;
    bool debugTools_ = false;
    bool headless_ = true;
    bool windowServices_ = false;
    bool shutDown_ = false;
    bool reportedStartup_ = false;
};
