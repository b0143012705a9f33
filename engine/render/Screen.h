#pragma once
// Screen: the size of the drawable area in pixels. The window runner keeps it current on resize;
// headless runs keep 1280x720 unless a test sets another size.
namespace eng {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Aspect() { return Height() > 0 ? float(Width()) / float(Height()) : 1.0f; }
};

}  // namespace eng
