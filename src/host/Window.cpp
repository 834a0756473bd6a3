#include "host/Window.h"

#include <dlfcn.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/Frame.h"
#include "host/Events.h"
#include "host/Speaker.h"
#include "host/gl/Renderer.h"

namespace host {
namespace {

volatile sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) {
    quitSignalled = 1;
}

glm::ivec2 FirstSize(const WindowOptions& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    SDL_Rect desktop;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {540, 960};
    return Letterbox(glm::min(Vec2(desktop.w, desktop.h) * 0.9f, Screen::Size())).Size();
}

/// Mesa keeps some memory for the life of the process, yet is unloaded when SDL lets the display go, after which a
/// leak checker can no longer tell whose that memory was. Held from here, its libraries stay to the end, like it.
void HoldDriver() {
    constexpr int keep = RTLD_LAZY | RTLD_NODELETE;
    void* vendor = dlopen("libEGL_mesa.so.0", keep);
    dlopen("libGLX_mesa.so.0", keep);
    Dl_info where;
    if (!vendor || !dladdr(dlsym(vendor, "__egl_Main"), &where) || !where.dli_fname) return;
    // Mesa's drivers are one file under many names, in dri/ beside the vendor library.
    dlopen((std::filesystem::path(where.dli_fname).parent_path() / "dri/swrast_dri.so").c_str(), keep);
}

void StartVideo(bool offscreen) {
    HoldDriver();
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The quit signals are ours: see CatchQuitSignals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Without these, SDL would settle for a driver that shows nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!offscreen && !hasDisplay) throw Unavailable("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (!offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Unavailable(std::string("no display: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        // One that whoever started the game chose to ignore stays ignored, as a script's background jobs ignore SIGINT.
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

struct Window::Parts : Tracked {
    bool offscreen = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Renderer> renderer;
    std::optional<Speaker> speaker;

    ~Parts() override {
        speaker.reset();
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    /// Fits the picture to the window, and returns where in the window it goes.
    Rect Fit() {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        const Rect area = Letterbox(size);
        renderer->SetPictureSize(std::min(int(area.width), Screen::Width()),
                                 std::min(int(area.height), Screen::Height()));
        return area;
    }
};

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>()) {
    Parts& parts = *_parts;
    parts.offscreen = options.offscreen;
    if (!options.offscreen) CatchQuitSignals();
    StartVideo(options.offscreen);
    const glm::ivec2 size = FirstSize(options);
    parts.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (parts.window) parts.context = SDL_GL_CreateContext(parts.window);
    if (!parts.context) throw Unavailable(std::string("no OpenGL ES 3: ") + SDL_GetError());
    parts.renderer.emplace();
    parts.Fit();
    if (options.offscreen) return;

    SDL_GL_SetSwapInterval(1);
    parts.speaker.emplace();
    Application::CopyToClipboard.Add(&parts, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    Application::OpenUrl.Add(&parts, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    });
}

Window::~Window() = default;

void Window::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr int pausedFrameRate = 10;
    auto last = Clock::now(), due = last;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Forward(event, _parts->window);
        if (quitSignalled) Application::Quit();
        if (Application::QuitRequested()) break;
        const auto now = Clock::now();
        Frame::Run(std::chrono::duration<double>(now - std::exchange(last, now)).count(), [this] {
            if (!Application::IsPaused()) Draw();
        });
        const int rate = Application::IsPaused() ? pausedFrameRate : std::max(Application::TargetFrameRate(), 1);
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), Clock::now());
        std::this_thread::sleep_until(due);
    }
    Frame::Quit();
}

void Window::Draw() {
    const Rect area = _parts->Fit();
    const Surface& picture = _parts->renderer->DrawScreen();
    if (_parts->offscreen) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Color bars = Color::Hex(0x2b2140);
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const glm::ivec2 min = area.Min(), max = area.Max();
    glBlitFramebuffer(0, 0, picture.Width, picture.Height, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(_parts->window);
}

void Window::Finish() {
    glFinish();
}

TexturePtr Window::Capture() {
    _parts->Fit();
    return _parts->renderer->CaptureScreen();
}

void Window::Screenshot(const std::string& path) {
    if (!Capture()->SavePng(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace host
