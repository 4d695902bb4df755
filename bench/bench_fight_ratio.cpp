// What a fight frame costs next to the bare physics: the game's busiest
// ordinary fight and a bare Box2D twin of it (BareFightTwin), trial by trial
// in the same process. Each trial plays one whole fight headless, then runs
// the twin for as many physics steps. Prints each trial's per-frame costs
// and, as the last lines, the medians of the pair-by-pair ratios:
//   ratio_wall=R
//   ratio_cpu=R
// Usage: bench_fight_ratio [trials]   (the data folder is under $TMPDIR)
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameApp.h"
#include "bench/BareFightTwin.h"
#include "bench/BenchBoot.h"
#include "bench/BenchFight.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 3600;

struct Cost {
    double wall = 0, cpu = 0;  // seconds
};

class Stopwatch {
public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(ThreadCpu()) {}
    Cost Elapsed() const {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(), ThreadCpu() - cpu_};
    }

private:
    static double ThreadCpu() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
    }
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    GameApp app;
    if (!BootToMainScene(app, FreshBenchFolder("fight-ratio"))) {
        std::fprintf(stderr, "boot failed\n");
        return 1;
    }
    std::vector<double> wallRatios, cpuRatios, gameWall, twinWall, instantRatios;
    for (int t = 0; t < trials; ++t) {
        if (!SetUpFight(app)) {
            std::fprintf(stderr, "fight set-up failed\n");
            return 1;
        }
        eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
        BareFightTwin twin(app.engine(), *world);
        BareFightTwin instantTwin(app.engine(), *world, false);
        const int64_t steps0 = world->StepCount();
        const int bodies = world->BodyCount();
        // Like for like: the bodies each world held, summed over its steps
        // (a frame runs at most one fixed step; the count is a vector's size).
        int64_t gameBodySteps = 0, twinBodySteps = 0;
        int frames = 0;
        const Stopwatch gameClock;
        for (; frames < kMaxFrames && FightOn(); ++frames) {
            const int64_t before = world->StepCount();
            app.Frame(kFrame);
            gameBodySteps += (world->StepCount() - before) * world->BodyCount();
        }
        const Cost game = gameClock.Elapsed();
        const int64_t steps = world->StepCount() - steps0;
        const Stopwatch twinClock;
        for (int64_t s = 0; s < steps; ++s) {
            twin.Step(eng::Time::fixedDeltaTime);
            twinBodySteps += twin.BodyCount();
        }
        const Cost bare = twinClock.Elapsed();
        const Stopwatch instantClock;
        for (int64_t s = 0; s < steps; ++s) instantTwin.Step(eng::Time::fixedDeltaTime);
        const Cost instant = instantClock.Elapsed();
        if (instant.wall > 0) instantRatios.push_back(game.wall / instant.wall);
        const double n = std::max(frames, 1);
        const double perStep = 1.0 / static_cast<double>(std::max<int64_t>(steps, 1));
        std::printf("trial %d: %d frames, %lld steps, %d bodies (twin %d, %d hits), bodies per step game %.1f twin %.1f; "
                    "per frame: game %.1f us wall %.1f us cpu, bare %.1f us wall %.1f us cpu\n",
                    t, frames, static_cast<long long>(steps), bodies, twin.BodyCount(), twin.Hits(),
                    perStep * static_cast<double>(gameBodySteps), perStep * static_cast<double>(twinBodySteps), 1e6 * game.wall / n,
                    1e6 * game.cpu / n, 1e6 * bare.wall / n, 1e6 * bare.cpu / n);
        gameWall.push_back(1e6 * game.wall / n);
        twinWall.push_back(1e6 * bare.wall / n);
        if (bare.wall > 0) wallRatios.push_back(game.wall / bare.wall);
        if (bare.cpu > 0) cpuRatios.push_back(game.cpu / bare.cpu);
    }
    std::printf("game_frame_us=%.1f\nbare_frame_us=%.1f\n", Median(gameWall), Median(twinWall));
    // Against a twin that removes a defeated fighter at once, as the game does not.
    std::printf("ratio_wall_instant_removal=%.2f\n", Median(instantRatios));
    std::printf("ratio_wall=%.2f\nratio_cpu=%.2f\n", Median(wallRatios), Median(cpuRatios));
    return 0;
}
