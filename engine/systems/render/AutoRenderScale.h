#pragma once
// AutoRenderScale: picks the render scale from measured frame times, so a slow machine keeps
// its frame rate by drawing the 3D views at a lower resolution. Frames are judged over about
// `kInterval` seconds of their own time, so the scale settles as fast on a slow machine as on a
// quick one; a stretch whose mean runs past the budget lowers the scale by a big step, one with
// plenty of room raises it by a small step. The steps are uneven on purpose: a raise costs
// about (1 + step/scale)^2 more fill, which stays inside the lowering threshold, so a steady
// load settles instead of swinging.
//
// The controller keeps no clock of its own: it sees time only through the frame times it is
// fed, so a player's run feeds the real time each frame took and a scripted run may feed
// anything repeatable.
namespace eng {

class AutoRenderScale {
public:
    static constexpr double kInterval = 0.5;        // seconds of frames per decision
    static constexpr int kMinFrames = 3;            // and never fewer frames than this
    static constexpr float kMin = 0.5f, kMax = 1.0f;
    static constexpr float kDown = 0.1f, kUp = 0.05f;
    static constexpr double kSlow = 1.15, kRoomy = 0.7;  // of the budget
    // Where a software rasteriser starts: the full scale is out of its reach at any window size
    // worth playing in, and starting lower spares the first second of slow frames.
    static constexpr float kSoftwareStart = 0.7f;

    explicit AutoRenderScale(double budgetSeconds = 1.0 / 60.0, float start = kMax);

    // The starting scale for a renderer: lower on a software rasteriser.
    static float StartFor(bool softwareRasteriser) { return softwareRasteriser ? kSoftwareStart : kMax; }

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
