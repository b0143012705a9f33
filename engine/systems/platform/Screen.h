#pragma once
// Screen: the size of the drawable area in pixels. The window runner keeps it current on resize;
// headless runs keep 1280x720 unless a test sets another size. Also the wanted full-screen state.
namespace eng {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Aspect() { return Height() > 0 ? float(Width()) / float(Height()) : 1.0f; }
    // Whether the window should cover the whole screen; the window runner follows it from the
    // next frame (headless runs only keep the flag).
    static void SetFullScreen(bool on);
    static bool FullScreen();
};

}  // namespace eng
