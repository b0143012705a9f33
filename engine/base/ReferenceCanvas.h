#pragma once
// The reference canvas: the interface is laid out in units of a 1280 x 720 screen and scaled to
// the window, so a layout, a scripted touch and a world label's size mean the same on every
// window. Canvases default to it, full-screen panels span it, and the ad overlays and input
// scripts speak its coordinates. Changing it re-lays every screen.
#include "engine/base/Math.h"

namespace eng {

struct ReferenceCanvas {
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;
    static Vec2 Size() { return {kWidth, kHeight}; }
};

}  // namespace eng
