#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// The `state` lines and the app-open event actions of one run, in order.
struct Session {
    std::vector<json> states;
    int requests = 0, shown = 0;
};

Session Play(const std::string& dir, const std::string& platform, const std::string& script) {
    const GameProcess p = GameProcess::Run("--headless --platform " + platform + " --data-dir " + dir, script);
    EXPECT_EQ(p.exitCode, 0) << p.err;
    Session run;
    std::istringstream lines(p.out);
    for (std::string line; std::getline(lines, line);) {
        const json j = json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        if (j.contains("publisher")) run.states.push_back(j);
        if (j.value("name", "") == "app_open") {
            run.requests += j["action"] == "request";
            run.shown += j["action"] == "success";
        }
    }
    return run;
}

bool Covered(const json& state) { return state["publisher"]["appOpen"]["showing"].get<bool>(); }

}  // namespace

TEST(AppOpenAdProcess, NewInstallFinishesAtOnceThenTheSecondLaunchShowsOne) {
    TempDir dir("appopen_launch");
    const Session first = Play(dir.path().string(), "android", "wait 1\nstate\nevents\nquit\n");
    EXPECT_EQ(first.requests, 0);
    ASSERT_EQ(first.states.size(), 1u);
    EXPECT_EQ(first.states[0]["scene"], 1) << "the boot did not wait for an advert";

    const Session second = Play(dir.path().string(), "android", "step 2\nstate\nwait 0.3\nstate\nwait 3\nstate\nevents\nquit\n");
    EXPECT_EQ(second.requests, 1);
    EXPECT_EQ(second.shown, 1);
    ASSERT_EQ(second.states.size(), 3u);
    EXPECT_TRUE(second.states[0]["publisher"]["appOpen"]["cover"]) << "the cover view shows while it loads";
    EXPECT_EQ(second.states[0]["scene"], 0);
    EXPECT_TRUE(Covered(second.states[1]));
    EXPECT_EQ(second.states[1]["timeScale"], 0.0) << "the game stands still under the advert";
    EXPECT_EQ(second.states[2]["scene"], 1);
    EXPECT_EQ(second.states[2]["timeScale"], 1.0);
    EXPECT_FALSE(second.states[2]["publisher"]["appOpen"]["cover"]);

    // The desktop has no app-open adverts, whatever the store says.
    EXPECT_EQ(Play(dir.path().string(), "desktop", "wait 1\nevents\nquit\n").requests, 0);
}

TEST(AppOpenAdProcess, ForegroundReturnsRespectTheCoolDownAndTheAdvertsAge) {
    TempDir dir("appopen_foreground");
    Play(dir.path().string(), "android", "wait 1\nquit\n");  // the new install's launch
    // Presented at about 0.1 s; dismissed and silently reloaded by 3 s.
    const std::string script =
        "wait 4\nevents\n"
        "background\nwait 16\nforeground\nstep 2\nstate\n"         // 20 s after: inside the cool-down
        "wait 2\nbackground\nwait 68\nforeground\nstep 2\nstate\n"  // 90 s after: the preloaded one shows
        "wait 4\nbackground\nclock advance 14400\nforeground\nstep 2\nstate\nwait 4\nstate\nevents\nquit\n";
    const Session run = Play(dir.path().string(), "android", script);
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_FALSE(Covered(run.states[0]));
    EXPECT_TRUE(Covered(run.states[1]));
    // Four hours later the preloaded advert is too old: a fresh one is asked
    // for (one more request) and shown instead.
    EXPECT_TRUE(Covered(run.states[2]));
    EXPECT_FALSE(Covered(run.states[3]));
    EXPECT_EQ(run.requests, 2);
    EXPECT_EQ(run.shown, 3);
}
