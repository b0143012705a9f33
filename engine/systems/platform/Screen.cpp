/*
 * Keeps the size and full-screen wish in process-wide variables, raising any width or height below
 * 1 to 1 so neither is ever zero.
 */
#include "engine/systems/platform/Screen.h"

namespace eng {

namespace {
int g_width = 1280;
int g_height = 720;
bool g_fullScreen = false;
}

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}

void Screen::SetFullScreen(bool on) { g_fullScreen = on; }
bool Screen::FullScreen() { return g_fullScreen; }

}  // namespace eng
