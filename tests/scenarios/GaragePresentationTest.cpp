// The garage's presentation: the scenery that small devices go without, the scenery switch, and
// the interface that slides away and back on the hide/show button.
#include "engine/systems/anim/Animation.h"
#include "engine/systems/ui/RectTransform.h"
#include "game/garage/GarrageEnvironmentActivator.h"
#include "tests/scenarios/GarageFixture.h"

using namespace game;

// The cases pin the memory limit from both sides: 1100 MB still goes without the decor and 1101 MB
// is the first size that has it, while 1024 and 4096 check values further away. The platform must
// show in all four.
TEST(GaragePresentation, SmallDevicesGoWithoutTheDecorButKeepTheShowroom) {
    const struct {
        int memoryMb;
        bool decor;
    } cases[] = {{1024, false}, {1100, false}, {1101, true}, {4096, true}};
    for (const auto& c : cases) {
        Garage g([&] { eng::Platform::SetDeviceMemoryMb(c.memoryMb); });
        EXPECT_EQ(g.Shown("GarageDecor"), c.decor) << c.memoryMb << " MB";
        EXPECT_TRUE(g.Shown("Platform")) << c.memoryMb << " MB";
    }
}

TEST(GaragePresentation, TheSceneryShowsExactlyWhileItsSwitchIsEnabled) {
    Garage g;
    auto* env = g.Find("GarrageEnvironmentActivator")->GetComponent<GarrageEnvironmentActivator>();
    ASSERT_NE(env, nullptr);
    EXPECT_TRUE(g.Shown("GarageSet"));
    // Switching the component off, with its object left alone, must hide the set at once: no frame
    // runs between the switch and the check.
    env->SetEnabled(false);
    EXPECT_FALSE(g.Shown("GarageSet"));
    env->SetEnabled(true);
    EXPECT_TRUE(g.Shown("GarageSet"));
}

TEST(GaragePresentation, TheHideButtonSlidesTheInterfaceAwayAndBack) {
    Garage g;
    // Looks the bar up anew on every call, so each reading is its position at that moment.
    auto y = [&] { return g.Find("top")->GetComponent<eng::RectTransform>()->anchoredPosition.y; };
    const float shown = y();
    ASSERT_TRUE(g.Click("OnUiOffOn"));
    EXPECT_TRUE(g.cs->offUI);
    // offUI flips within the click, but the bar needs time to travel, so frames must run before
    // its position is read.
    g.Run(0.6);
    EXPECT_GT(y(), shown + 200) << "the top bar slid up out of view";
    ASSERT_TRUE(g.Click("OnUiOffOn"));
    EXPECT_FALSE(g.cs->offUI);
    g.Run(0.6);
    EXPECT_FLOAT_EQ(y(), shown) << "and back";
    EXPECT_TRUE(g.Click("carColorsCustomizeBtn")) << "the interface works again";
}
