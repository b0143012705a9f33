// Which window runs step the game on the fixed clock: scripts, screenshots and hidden windows
// count 1/fps a frame whatever the frame took; a player's window counts the real time.
#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/Options.h"

namespace {

struct Case {
    const char* what;
    bool headless;
    const char* script;
    const char* screenshot;
    int fps;
    double expectedStep;  // 0: the real clock
};

TEST(FrameClockTest, UnattendedRunsStepTheFixedClockAndPlayFollowsTheWallClock) {
    const Case cases[] = {
        {"play in a window", false, "", "", 60, 0},
        {"play in a window at --fps 30 (the option is for unattended runs)", false, "", "", 30, 0},
        {"a script in a window", false, "run.txt", "", 60, 1.0 / 60},
        {"a script in a window at --fps 144", false, "run.txt", "", 144, 1.0 / 144},
        {"a screenshot", false, "", "shot.png", 60, 1.0 / 60},
        {"a hidden window", true, "", "shot.png", 30, 1.0 / 30},
    };
    for (const Case& c : cases) {
        app::Options o;
        o.headless = c.headless;
        o.script = c.script;
        o.screenshot = c.screenshot;
        o.fps = c.fps;
        const app::FrameClock clock = app::FrameClock::For(o);
        EXPECT_EQ(clock.IsFixed(), c.expectedStep > 0) << c.what;
        // A frame that took a quarter of a second, as on a starved machine.
        EXPECT_DOUBLE_EQ(clock.Count(0.25), c.expectedStep > 0 ? c.expectedStep : 0.25) << c.what;
    }
}

}  // namespace
