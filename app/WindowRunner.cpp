#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/AdServices.h"
#include "app/FrameClock.h"
#include "app/FrameStats.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "app/StartScene.h"
#include "app/WindowIdentity.h"
#include "engine/base/ReferenceCanvas.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/ads/AdOverlay.h"
#include "engine/systems/platform/SdlEventHub.h"
#include "engine/systems/render/AutoRenderScale.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

using namespace game;

namespace app {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool MakeWindow(Window& w, const Options& o, bool hidden) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    int width = o.width, height = o.height;
    if (o.fullscreen && !hidden) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the desktop's size from the start: without a window manager (a bare X
        // server) a later switch to fullscreen may never resize the window.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
    }
    // Desktop GL 3.3 core first, then GLES 3.0 (the same shaders compile as both).
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool gles = attempt == 1;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        w.window = SDL_CreateWindow("Quillhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags);
        if (!w.window) continue;
        w.context = SDL_GL_CreateContext(w.window);
        if (w.context) {
            w.gles = gles;
            return true;
        }
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
    }
    return false;
}

// The render scale in percent, 0 for automatic: the option, else the stored setting for a
// player's window. Screenshots, scripts and hidden runs draw at full scale unless asked, so
// they show the same pixels on every machine.
int RenderScalePercent(const Options& o, bool unattended) {
    if (o.renderScale >= 0) return o.renderScale;
    if (unattended) return 100;
    int stored = eng::Prefs::GetInt(SaveKeys::RenderScale, 0);
    return stored >= 50 && stored <= 100 ? stored : 0;
}

// Writes the frame-time record when the runner leaves, by whichever return.
struct FrameStatsFile {
    const std::string& path;
    FrameStats stats;
    ~FrameStatsFile() {
        std::string error;
        if (!path.empty() && !stats.Write(path, error)) std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
    }
};

}  // namespace

int WindowRunner::Run() {
    bool hidden = options_.headless;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    NameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "quillhaven: cannot open a window (%s); run with --headless, or under xvfb-run\n",
                     SDL_GetError());
        return 1;
    }
    Window win;
    if (!MakeWindow(win, options_, hidden)) {
        std::fprintf(stderr, "quillhaven: no OpenGL 3.3 or GLES 3 context (%s)\n", SDL_GetError());
        return 1;
    }
    SetWindowIcon(win.window);
    SDL_DisableScreenSaver();
    bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    const FrameClock frameClock = FrameClock::For(options_);
    // Without vsync (or under a virtual display) the cap keeps the loop from spinning. A watched
    // script on the fixed clock plays at its own pace when the machine keeps up, and slower
    // (never skipping game time) when it does not.
    const double capSeconds = std::max(vsync ? 1.0 / 144.0 : 1.0 / 60.0, frameClock.Step());

    eng::Engine engine;
    eng::InputModule input;
    input.ConnectSdl();
    // Sound through SDL in a visible window; the recording null backend when hidden.
    eng::AudioModule audio(hidden ? eng::AudioBackendKind::Null : eng::AudioBackendKind::Sdl);
    eng::AudioLibrary::Preload();
    auto updateSize = [&] {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(win.window, &w, &h);
        eng::Screen::SetSize(w, h);
        // Some drivers (Mesa under X) pick up a resized drawable only when made current again.
        if (win.context) SDL_GL_MakeCurrent(win.window, win.context);
    };
    updateSize();
    eng::Screen::SetFullScreen(options_.fullscreen);
    // The game may ask for full screen or a window (a setting, F11); the window follows.
    auto followFullScreen = [&] {
        if (hidden) return;
        const bool is = (SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (is == eng::Screen::FullScreen()) return;
        if (SDL_SetWindowFullscreen(win.window, eng::Screen::FullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            std::fprintf(stderr, "quillhaven: cannot switch full screen: %s\n", SDL_GetError());
            eng::Screen::SetFullScreen(is);
        }
        updateSize();
    };
    auto backend = std::make_unique<eng::GlBackend>(win.gles);
    if (!backend->Ok()) {
        std::fprintf(stderr, "quillhaven: the renderer's shaders did not build (see the log)\n");
        return 1;
    }
    const bool software = backend->SoftwareRasteriser();
    eng::Renderer renderer(std::move(backend));
    const bool unattended = hidden || !options_.script.empty() || !options_.screenshot.empty();
    int scalePercent = RenderScalePercent(options_, unattended);
    eng::AutoRenderScale autoScale(1.0 / 60.0, eng::AutoRenderScale::StartFor(software));
    renderer.SetRenderScale(scalePercent == 0 ? autoScale.Scale() : float(scalePercent) / 100.0f);
    FrameStatsFile frameStats{options_.frameStats, {}};
    std::unique_ptr<ScriptRunner> script;
    if (!options_.script.empty()) {
        script = std::make_unique<ScriptRunner>(options_.script);
        if (script->Finished()) return ReportScript(*script);
        // A script's screenshot is the next frame drawn.
        script->screenshot = [&renderer](const std::string& path, std::string&) {
            renderer.RequestScreenshot(path);
            return true;
        };
    }
    // A player closes full-screen ads with their close button; scripts and hidden runs watch them.
    AdServices adServices(engine, options_,
                          script || hidden ? eng::AdService::Viewer::Patient : eng::AdService::Viewer::Player);
    eng::AdService& ads = adServices.ads;
    if (!StartScene(engine, options_)) return 2;
    eng::AdOverlay* adOverlay = eng::AdOverlay::Create(engine.Scenes().Persistent());
    // A press on an ad goes to the ad, not the game (under a full-screen ad every press does).
    auto pressOnAd = [&](const SDL_Event& e) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(win.window, &ww, &wh);
        float fx = 0, fy = 0;
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
            fx = float(e.button.x) / float(std::max(ww, 1));
            fy = float(e.button.y) / float(std::max(wh, 1));
        } else if (e.type == SDL_FINGERDOWN) {
            fx = e.tfinger.x;
            fy = e.tfinger.y;
        } else {
            bool pointer = e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERUP ||
                           e.type == SDL_FINGERMOTION || e.type == SDL_MOUSEWHEEL;
            return pointer && ads.FullScreenShown();
        }
        return ads.Click(fx * eng::ReferenceCanvas::kWidth, fy * eng::ReferenceCanvas::kHeight);
    };

    bool screenshotAsked = false, screenshotDone = false, screenshotOk = false;
    bool running = true;
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    const auto started = last;
    while (running && !engine.QuitRequested()) {
        const auto frameStart = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (pressOnAd(e)) continue;
            eng::SdlEventHub::Dispatch(e);
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!hidden) engine.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: updateSize(); break;
                    default: break;
                }
            }
        }
        if (!running) break;
        followFullScreen();
        if (beforeFrame && !beforeFrame(engine)) {
            running = false;
            break;
        }
        if (script && !script->Tick()) return ReportScript(*script);
        auto now = clock::now();
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!options_.screenshot.empty() && !screenshotAsked &&
            engine.GetClock().UnscaledTime() >= options_.screenshotAfter) {
            screenshotAsked = true;
            renderer.RequestScreenshot(options_.screenshot, [&](const std::string&, bool ok) {
                screenshotDone = true;
                screenshotOk = ok;
            });
        }
        // Under a full-screen ad the game's frames stop, as on a phone; the ad plays and is drawn
        // over the last scene.
        bool suspended = ads.FullScreenShown();
        ads.Step(float(frameClock.Count(real)));
        if (suspended) {
            adOverlay->Refresh();
            renderer.OnRender();
        }
        SDL_GL_SwapWindow(win.window);
        const auto presented = clock::now();
        const double work = std::chrono::duration<double>(presented - frameStart).count();
        frameStats.stats.AddFrame(work, std::chrono::duration<double>(presented - started).count());
        // The settings may change the stored scale at any time; the option fixes it for the run.
        if (options_.renderScale < 0 && !unattended) {
            int stored = RenderScalePercent(options_, false);
            if (stored != scalePercent && stored != 0) renderer.SetRenderScale(float(stored) / 100.0f);
            scalePercent = stored;
        }
        if (scalePercent == 0) renderer.SetRenderScale(autoScale.AddFrame(frameClock.Count(work)));
        if (screenshotDone) return screenshotOk ? 0 : 1;
        if (!hidden) {
            double spent = std::chrono::duration<double>(clock::now() - now).count();
            if (spent < capSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(capSeconds - spent));
        }
    }
    if (script) {
        script->GameQuit();
        return ReportScript(*script);
    }
    return exitCode;
}

}  // namespace app
