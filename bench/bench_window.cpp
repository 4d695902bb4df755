// The game in a real window (run it under a display, e.g. a virtual one:
// `Xvfb :91 & DISPLAY=:91 bench_window`): the idle main scene, then the
// busiest ordinary fight over and over, each for a few seconds, in the
// window loop's own pacing (a frame, then sleep to the next 1/60 s).
// Prints per phase the frame rate, the slowest frame, the process's CPU use
// in cores (all threads, the graphics driver's included) and its resident
// memory, with and without the pages of the graphics driver's libraries.
// The game's own memory is what is resident outside every mapped file (the
// heap, other anonymous memory, the stacks, the window's shared-memory
// frame) and, from the allocator, the heap in use. The window picks its
// renderer (see docs/rendering.md; the first line printed names it): under
// a virtual display without a GPU the software one, and then no graphics
// driver draws in the process, so that is the game alone with its images
// (and what the OpenGL probe left). With the OpenGL renderer
// (SDL_RENDER_DRIVER=opengl; llvmpipe here) the driver's own heap (its
// copies of textures, frame buffers, compiled shaders) counts there too.
// Usage: bench_window [seconds per phase]   (data folder under $TMPDIR)
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "bench/BenchBoot.h"
#include "bench/BenchFight.h"
#include "platform/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    return s(u.ru_utime) + s(u.ru_stime);
}

bool DriverLibrary(const std::string& path) {
    for (const char* part : {"/dri/", "libLLVM", "libgallium", "swrast", "libGL", "libEGL", "libglapi", "libdrm",
                             "libvulkan", "libelf", "libsensors", "libz3"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

// A mapping of a file (a library, a font): not the game's own memory. The
// window's shared-memory frame shows with a path too but is the game's.
bool FileMapping(const std::string& mapping) {
    const size_t slash = mapping.find(" /");
    if (slash == std::string::npos) return false;
    const std::string path = mapping.substr(slash + 1);
    return path.rfind("/SYSV", 0) != 0 && path.rfind("/dev/shm/", 0) != 0 && path.rfind("/memfd:", 0) != 0;
}

// Resident KiB of the whole process, of the driver libraries' mappings and
// of everything outside mapped files.
void ResidentKiB(long& total, long& driver, long& own) {
    total = driver = own = 0;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, mapping;
    while (std::getline(smaps, line)) {
        const std::string first = line.substr(0, line.find(' '));
        if (first.find('-') != std::string::npos &&
            first.find_first_not_of("0123456789abcdef-") == std::string::npos) {
            mapping = line;
        } else if (line.rfind("Rss:", 0) == 0) {
            const long kib = std::atol(line.c_str() + 4);
            total += kib;
            if (DriverLibrary(mapping)) driver += kib;
            if (!FileMapping(mapping)) own += kib;
        }
    }
}

// The window loop's pacing: events, a frame, drawing, then sleep to the next
// 1/60 s. When a fight ends and `fights`, the next one is set up.
void Phase(const char* name, GameApp& app, eng::Window& window, double seconds, bool fights) {
    const auto start = Clock::now();
    const double cpu0 = CpuSeconds();
    auto last = start;
    int frames = 0;
    const uint64_t calls0 = window.Target().DrawCalls();
    double slowest = 0, setUpWall = 0, setUpCpu = 0, logicMs = 0, renderMs = 0;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        window.PollEvents();
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        if (frames > 0) slowest = std::max(slowest, dt);
        last = now;
        if (fights && !FightOn()) {
            // Setting a fight up reloads the scene, which a player sees
            // between levels, not in a fight: it is left out of the figures.
            const double cpu = CpuSeconds();
            SetUpFight(app);
            setUpCpu += CpuSeconds() - cpu;
            const auto after = Clock::now();
            setUpWall += std::chrono::duration<double>(after - now).count();
            last = after;
        }
        const auto t0 = Clock::now();
        app.Frame(static_cast<float>(std::min(dt, 0.1)));
        const auto t1 = Clock::now();
        app.Render(window.Target());
        logicMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        renderMs += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
        ++frames;
        const auto frameEnd = now + std::chrono::microseconds(1000000 / 60);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count() - setUpWall;
    long total = 0, driver = 0, own = 0;
    ResidentKiB(total, driver, own);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s: logic_ms=%.2f render_and_present_ms=%.2f draw_calls=%.0f\n", name, logicMs / frames,
                renderMs / frames, static_cast<double>(window.Target().DrawCalls() - calls0) / frames);
    std::printf("%s: fps=%.1f slowest_frame_ms=%.1f cpu_cores=%.2f rss_mb=%.1f rss_without_driver_libs_mb=%.1f\n", name,
                frames / wall, 1e3 * slowest, (CpuSeconds() - cpu0 - setUpCpu) / wall, total / 1024.0, (total - driver) / 1024.0);
    std::printf("%s: rss_outside_files_mb=%.1f heap_in_use_mb=%.1f\n", name, own / 1024.0,
                static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0));
}


}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;
    GameApp app;
    if (!BootToMainScene(app, FreshBenchFolder("window"))) {
        std::fprintf(stderr, "boot failed\n");
        return 1;
    }
    auto window = eng::Window::CreateDesktop();
    if (!window || window->IsHeadless()) {
        std::fprintf(stderr, "no desktop window (is DISPLAY set?)\n");
        return 1;
    }
    std::printf("renderer: %s\n", window->Renderer().c_str());
    Phase("idle", app, *window, seconds, false);
    if (!SetUpFight(app)) return 1;
    Phase("fights", app, *window, seconds, true);
    return 0;
}
