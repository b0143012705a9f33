// Checks what the desktop sees of a game window under a virtual X display: its class (WM_CLASS,
// both name and class) is the app id the desktop entry gives as StartupWMClass, and it carries
// the game's 64 px icon (_NET_WM_ICON) with the icon's own pixels.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

#include "app/WindowIdentity.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
        ++failures;
    }
}

}  // namespace

int main() {
    app::NameWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "FAIL: no video (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Quillhaven", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    Check(window != nullptr, "the window opens");
    if (!window) return 1;
    Check(app::SetWindowIcon(window), "the icon is set");

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        std::fprintf(stderr, "FAIL: not an X11 window\n");
        return 1;
    }
    Display* display = info.info.x11.display;
    Window x = info.info.x11.window;

    XClassHint hint{};
    Check(XGetClassHint(display, x, &hint) != 0, "the window has a WM_CLASS");
    const std::string id = app::AppId();
    Check(hint.res_name && id == hint.res_name, "WM_CLASS name is " + id + ", not " + (hint.res_name ? hint.res_name : "(none)"));
    Check(hint.res_class && id == hint.res_class,
          "WM_CLASS class is " + id + ", not " + (hint.res_class ? hint.res_class : "(none)"));
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);

    // _NET_WM_ICON: width, height, then one ARGB value a pixel, each in a long.
    Atom iconAtom = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, x, iconAtom, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    Check(data && count >= 2, "the window has a _NET_WM_ICON");
    if (data && count >= 2) {
        const app::IconPixels icon = app::WindowIconPixels();
        Check(v[0] == 64 && v[1] == 64, "the icon is 64x64, not " + std::to_string(v[0]) + "x" + std::to_string(v[1]));
        Check(count == 2 + v[0] * v[1], "the icon property holds every pixel");
        if (count == 2 + 64 * 64 && icon.width == 64 && icon.height == 64) {
            // The middle of the car and a corner of the tile, as the icon PNG has them.
            for (int at : {32 * 64 + 32, 20 * 64 + 40, 0}) {
                const unsigned char* p = &icon.rgba[size_t(at) * 4];
                const unsigned long argb = (unsigned long)p[3] << 24 | p[0] << 16 | p[1] << 8 | p[2];
                Check((v[2 + at] & 0xffffffffUL) == argb, "icon pixel " + std::to_string(at) + " is the PNG's");
            }
        }
    }
    if (data) XFree(data);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (failures == 0) std::printf("window identity: class %s, icon 64x64\n", id.c_str());
    return failures == 0 ? 0 : 1;
}
