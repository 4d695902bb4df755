/*
 * Hosts the game inside the test process and passes it commands through a driver that writes to
 * one shared string stream. State and Events empty that stream before their own command, so they
 * parse only its reply and drop earlier output. Run and State need the driver and can't be used
 * after Quit.
 */
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"

HeadlessGame::HeadlessGame(const std::filesystem::path& dataDir, uint64_t seed, std::optional<int> testGroup)
    : app_(std::make_unique<GameApp>()) {
    // Each game reads the log from its own start, so a test that counts log
    // lines never sees an earlier test's.
    eng::Log::Clear();
    Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = seed;
    options.seedGiven = true;
    options.testGroup = testGroup;
    std::string error;
    const bool ok = app_->Init(options, error);
    EXPECT_TRUE(ok) << error;
    driver_ = std::make_unique<HeadlessDriver>(*app_, out_);
}

HeadlessGame::~HeadlessGame() { Quit(); }

void HeadlessGame::Quit() {
    // A missing driver means Quit has already run, so the destructor can call it again.
    if (!driver_) return;
    if (!driver_->finished()) driver_->Execute("quit");
    // The driver was built on the app, so it goes first.
    driver_.reset();
    app_.reset();
}

bool HeadlessGame::Run(const std::string& commands) {
    std::istringstream in(commands);
    bool ok = true;
    // Execute stands before the && so that later lines still run after one has failed.
    for (std::string line; std::getline(in, line);) ok = driver_->Execute(line) && ok;
    return ok;
}

nlohmann::json HeadlessGame::State() {
    TakeOutput();
    Run("state");
    std::string line = TakeOutput();
    return nlohmann::json::parse(line);
}

bool HeadlessGame::BootToMainScene(float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (app_->engine().activeSceneIndex() == 1) {
            app_->Frame();  // the scene's first frame: Start has run
            return true;
        }
        app_->Frame();
    }
    // The scene may have come up in the very last frame of the loop.
    return app_->engine().activeSceneIndex() == 1;
}

std::string HeadlessGame::TakeOutput() {
    std::string s = out_.str();
    out_.str("");
    out_.clear();
    return s;
}

bool Contains(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::vector<nlohmann::json> Events(HeadlessGame& game) {
    game.TakeOutput();
    game.Run("events");
    std::vector<nlohmann::json> out;
    std::istringstream lines(game.TakeOutput());
    // Lines that don't start with a brace are skipped, not parsed.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line));
    return out;
}

std::map<int, int> Board(HeadlessGame& game) {
    std::map<int, int> out;
    const nlohmann::json state = game.State();
    for (const nlohmann::json& e : state["board"]) out[e["slot"].get<int>()] = e["level"].get<int>();
    return out;
}
