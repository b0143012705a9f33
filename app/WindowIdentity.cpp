#include "app/WindowIdentity.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"

// stb_image, private to this file: the window icon is the only image the game decodes.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

// The 64 px icon PNG, rendered from packaging/quillhaven.svg at build time (cmake/EmbedIcon.cmake).
extern const unsigned char kWindowIconPng[];
extern const unsigned int kWindowIconPngSize;

namespace app {

std::string AppId() { return QH_PACKAGE_ID; }

void NameWindowClass() {
    // SDL reads these when its video starts; without them the class is the binary's file name.
    setenv("SDL_VIDEO_X11_WMCLASS", QH_PACKAGE_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", QH_PACKAGE_ID, 0);
}

IconPixels WindowIconPixels() {
    IconPixels icon;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(kWindowIconPng, int(kWindowIconPngSize), &icon.width, &icon.height,
                                                &channels, 4);
    if (!data) return {};
    icon.rgba.assign(data, data + size_t(icon.width) * size_t(icon.height) * 4);
    stbi_image_free(data);
    return icon;
}

bool SetWindowIcon(SDL_Window* window) {
    IconPixels icon = WindowIconPixels();
    if (icon.rgba.empty()) {
        eng::Log::Error("window icon: the built-in PNG cannot be decoded");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        eng::Log::Error("window icon: ", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace app
