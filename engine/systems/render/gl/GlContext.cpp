/*
 * Opens a hidden SDL window with a GL context and closes both again. Creation tries desktop GL and
 * GLES in turn, and hands out an object only once window and context both exist, which is why Swap
 * uses the window unchecked.
 */
#include "engine/systems/render/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace eng {

std::unique_ptr<GlContext> GlContext::CreateHidden(int width, int height, std::string& error) {
    // SDL picks its video driver during initialisation, so the hint must come first.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> ctx(new GlContext());
    // QH_GLES=1 asks for GLES 3 first (to check the shaders as GLSL ES).
    bool esFirst = std::getenv("QH_GLES") && std::string(std::getenv("QH_GLES")) == "1";
    for (int attempt = 0; attempt < 2; ++attempt) {
        // By default attempt 0 is desktop GL and attempt 1 is GLES; esFirst swaps them.
        bool gles = (attempt == 1) != esFirst;
        // These attributes shape the window's pixel format as well as the context, so they are set
        // before either is made.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_Window* w = SDL_CreateWindow("Quillhaven (offscreen)", 0, 0, width, height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w) continue;
        SDL_GLContext c = SDL_GL_CreateContext(w);
        if (!c) {
            SDL_DestroyWindow(w);
            continue;
        }
        ctx->window_ = w;
        ctx->context_ = c;
        ctx->gles_ = gles;
        // Swaps don't wait for the display's refresh, which would cap measured frame rates.
        SDL_GL_SetSwapInterval(0);
        return ctx;
    }
    error = std::string("no GL 3.3 or GLES 3 context: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

GlContext::~GlContext() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }
void GlContext::Finish() { glFinish(); }

}  // namespace eng
