#pragma once
// How the desktop recognises the game's window: its class (X11 WM_CLASS, the Wayland app id)
// is the app id the desktop entry is named after and gives as StartupWMClass, and its icon is
// the game's own, so task bars and window switchers show the game's name and picture.
#include <string>
#include <vector>

struct SDL_Window;

namespace app {

// The app id: the desktop entry is <id>.desktop, the icons <id>.png and <id>.svg.
std::string AppId();

// Before SDL starts its video: names the class every window gets (a class the player set in
// the environment is kept).
void NameWindowClass();

// Gives the window the game's icon (64 px, drawn from the icon the desktop shows); false with
// a log line when it cannot be decoded.
bool SetWindowIcon(SDL_Window* window);

// The icon's pixels, RGBA rows top first (empty on failure).
struct IconPixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};
IconPixels WindowIconPixels();

}  // namespace app
