/*
 * Opens an SDL window with a renderer that suits the machine and turns SDL's events into the
 * game's input events. Create starts video, makes the window, picks an accelerated or software
 * renderer and wraps it in a CanvasTarget, which then releases it. Impl holds the window and the
 * target and tears them down in reverse order. Pointer positions pass through the target's current
 * view on their way to the game.
 */
#include "platform/render/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Log.h"
#include "platform/render/CanvasTarget.h"

namespace eng {
namespace {

constexpr float kScreenShare = 0.92f;  // of the usable screen height a new window may take

// Tries the default driver first and then offscreen, so that a machine without a display can still
// run. When offscreen was the driver asked for, a second try would be the same, so it gives up.
bool InitVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Copied now, because the retry can overwrite SDL's error text.
    const std::string first = SDL_GetError();
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && std::strcmp(driver, "offscreen") == 0) {
        Log::Error("window: cannot start the offscreen video driver: " + first);
        return false;
    }
    Log::Warning("window: no display (" + first + "); falling back to the offscreen video driver");
    // Override priority is needed to win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Error(std::string("window: cannot start any video driver: ") + SDL_GetError());
    return false;
}

// Shrinks the requested size, keeping its shape, when the screen is smaller.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // With 1000 usable rows the limit is 920, so 720 x 1280 is scaled by 0.71875 to 517 x 920.
    const float limit = usable.h * kScreenShare;
    if (height <= limit) return;
    const float k = limit / static_cast<float>(height);
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}

// SDL's software renderer drawing into the window's own frame in memory
// (not through a texture of an accelerated renderer).
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // SDL reads this hint when it makes the window's surface, so it must be set before the
    // renderer is created.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The name of the OpenGL rasteriser behind an OpenGL renderer ("" for any
// other renderer); the renderer's context is the current one.
std::string GlRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix also matches opengles2, SDL's OpenGL ES renderer.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's and others' OpenGL on the CPU: its threads cost more than our own
// software drawing, which writes the window's frame directly.
bool RasterisesOnTheCpu(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

// Prefers the GPU and falls back to software when no accelerated renderer can be made. It also
// gives up one whose OpenGL turns out to run on the CPU, which can only be learned by creating it
// first.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    // The offscreen driver has no GPU behind it: probing for one (also for
    // the window's framebuffer) only costs time and leaks in the GL loader.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) return CreateSoftwareRenderer(window);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() + "); using software");
        return CreateSoftwareRenderer(window);
    }
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept as it is.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string gl = GlRasteriser(r);
    if ((asked && *asked) || !RasterisesOnTheCpu(gl)) return r;
    Log::Info("window: OpenGL is " + gl + ", a rasteriser on the CPU; drawing with the software renderer instead");
    // SDL allows one renderer per window, so this one must go before the software one is made.
    SDL_DestroyRenderer(r);
#ifdef __GLIBC__
    malloc_trim(0);  // hand back what the probe's rasteriser allocated
#endif
    return CreateSoftwareRenderer(window);
}

}  // namespace

struct DesktopWindow::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<CanvasTarget> target;
    std::string renderer;  // as Renderer() tells it
    // Starts true, so a focus gain reported at start-up adds no event.
    bool focused = true;

    // The renderer depends on the window and both on the video subsystem, so the order matters.
    // This also runs when Create fails halfway, with the target or the window still null.
    ~Impl() {
        target.reset();  // destroys the renderer
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Window coordinates -> output pixels -> reference pixels.
    Vec2 ToReference(int x, int y) const {
        // SDL gives mouse positions in window coordinates, which on a high-DPI screen are coarser
        // than output pixels: a 400 wide window with an 800 wide output gives kx = 2, so x = 100
        // becomes 200. A window of zero size uses a factor of 1.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const Vec2 out = target->OutputSize();
        const float kx = ww > 0 ? out.x / static_cast<float>(ww) : 1.0f;
        const float ky = wh > 0 ? out.y / static_cast<float>(wh) : 1.0f;
        return target->View().ToReference({static_cast<float>(x) * kx, static_cast<float>(y) * ky});
    }

    // SDL can report one change in several ways, such as a minimise along with a focus loss; only
    // a real change of state is passed on.
    void Focus(bool now, std::vector<InputEvent>& out) {
        if (now == focused) return;
        focused = now;
        out.push_back({now ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost, {}, false});
    }

    static void TranslateKey(SDL_Keycode sym, std::vector<InputEvent>& out) {
        InputEvent key{InputEvent::Kind::Key, {}, false};
        // F1 to F12 have consecutive keycodes, so F5 gives 5. Letter and digit keycodes equal
        // their ASCII codes, letters in lower case. Other keys add no event.
        if (sym >= SDLK_F1 && sym <= SDLK_F12)
            key.functionKey = static_cast<int>(sym - SDLK_F1) + 1;
        else if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
            key.character = static_cast<char>(sym);
        else
            return;
        out.push_back(key);
    }

    void Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
        using K = InputEvent::Kind;
        switch (e.type) {
            case SDL_QUIT: out.push_back({K::Quit, {}, false}); break;
            case SDL_APP_WILLENTERBACKGROUND: Focus(false, out); break;
            case SDL_APP_DIDENTERFOREGROUND: Focus(true, out); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Focus(false, out);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    Focus(true, out);
                }
                break;  // size changes are picked up by the next BeginFrame
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    out.push_back({down ? K::PointerDown : K::PointerUp, ToReference(e.button.x, e.button.y), down});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion is reported with no button held too; the last field tells whether the
                // left one is down.
                out.push_back({K::PointerMove, ToReference(e.motion.x, e.motion.y),
                               (e.motion.state & SDL_BUTTON_LMASK) != 0});
                break;
            case SDL_RENDER_TARGETS_RESET:  // render-target textures lost their pixels
            case SDL_RENDER_DEVICE_RESET:   // every texture is gone
                if (target) target->ForgetCachedBase(e.type == SDL_RENDER_DEVICE_RESET);
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so holding a key gives one event.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    out.push_back({K::Back, {}, false});
                } else if (!e.key.repeat) {
                    TranslateKey(e.key.keysym.sym, out);
                }
                break;
            default: break;
        }
    }
};

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DesktopWindow::~DesktopWindow() = default;

// Each failing step logs its error and returns null; Impl's destructor then releases what was
// already made.
std::unique_ptr<DesktopWindow> DesktopWindow::Create(const WindowOptions& options) {
    if (!InitVideo()) return nullptr;
    auto impl = std::make_unique<Impl>();  // from here on, Impl quits video
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) Log::Info("window: offscreen video driver, nothing is shown");
    int width = std::max(1, options.width), height = std::max(1, options.height);
    FitToScreen(width, height);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
    if (!impl->window) {
        Log::Error(std::string("window: cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(impl->window, options.vsync);
    if (!renderer) {
        Log::Error(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    // Asked of the renderer itself, since CreateRenderer can end in either kind.
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const std::string gl = GlRasteriser(renderer);
    impl->renderer = software ? "software" : std::string(info.name) + (gl.empty() ? "" : " (" + gl + ")");
    Log::Info("window: drawing with " + impl->renderer);
    CanvasTarget::Backend backend;
    backend.renderer = reinterpret_cast<NativeRenderer*>(renderer);
    // Runs from CanvasTarget's destructor, while the window still exists.
    backend.release = [renderer] { SDL_DestroyRenderer(renderer); };
    backend.presents = true;
    if (software) {
        // The software renderer draws into the window's surface.
        SDL_Window* window = impl->window;
        // Fetched anew at each call, because SDL invalidates the old surface when the window is
        // resized. The plain window pointer stays valid because Impl destroys the target first.
        backend.pixels = [window] { return reinterpret_cast<NativeSurface*>(SDL_GetWindowSurface(window)); };
    }
    impl->target = std::make_unique<CanvasTarget>(std::move(backend));
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

std::vector<InputEvent> DesktopWindow::PollEvents() {
    // Events keep SDL's order until its queue is empty; one SDL event gives at most one here.
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Translate(e, out);
    return out;
}

RenderTarget& DesktopWindow::Target() { return *impl_->target; }

std::string DesktopWindow::Renderer() const { return impl_->renderer; }

std::string DesktopWindow::VideoDriver() const {
    // SDL gives null when video is not running.
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace eng
