#pragma once
// AutoRenderScale: picks the render scale from measured frame times, so a slow machine keeps
// its frame rate by drawing the 3D views at a lower resolution. Frames are judged in windows of
// `kWindow`; a window whose mean runs past the budget lowers the scale by a big step, one with
// plenty of room raises it by a small step. The steps are uneven on purpose: a raise costs
// about (1 + step/scale)^2 more fill, which stays inside the lowering threshold, so a steady
// load settles instead of swinging.
namespace eng {

class AutoRenderScale {
public:
    static constexpr int kWindow = 30;              // frames per decision
    static constexpr float kMin = 0.5f, kMax = 1.0f;
    static constexpr float kDown = 0.1f, kUp = 0.05f;
    static constexpr double kSlow = 1.15, kRoomy = 0.7;  // of the budget

    explicit AutoRenderScale(double budgetSeconds = 1.0 / 60.0, float start = kMax);

    // Feeds one frame's time; returns the scale to draw the next frame at.
    float AddFrame(double seconds);
    float Scale() const { return scale_; }

private:
    double budget_;
    float scale_;
    double sum_ = 0;
    int count_ = 0;
};

}  // namespace eng
