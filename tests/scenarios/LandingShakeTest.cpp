// A hard landing kicks the camera for a moment; driving along never does.
#include "TestTrackFixture.h"

#include "game/vehicle/CameraShake.h"

using namespace game;

using eng::Vec3;
using qh_test::TestTrackFixture;

TEST_F(TestTrackFixture, AHardLandingKicksTheCameraAndTheKickDiesAway) {
    CameraShake* shake = CameraShake::instance.Get();
    ASSERT_NE(shake, nullptr);
    struct Case {
        const char* what;
        float dropHeight;  // metres above the road
        bool kicked;
    };
    const Case cases[] = {{"a drop of 8 m", 8, true}, {"a bump of 0.3 m", 0.3f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same spot on the road, and the lift below is taken from there,
        // so a case does not inherit the height of the one before it.
        Place(game::TestTrack::kSpeedwayStart + Vec3(0, 0, 400));
        shake->landingKick = 0;
        car->transform().SetPosition(Pos() + Vec3(0, c.dropHeight, 0));
        float most = 0;
        // The kick is sampled after each of 180 single frames, since a peak lasting only a few
        // frames would be gone by the end.
        for (int i = 0; i < 60 * 3; ++i) {
            Frames(1);
            most = std::max(most, shake->landingKick);
        }
        EXPECT_EQ(most > 0.3f, c.kicked) << most;
        EXPECT_EQ(shake->landingKick, 0.0f) << "gone again within a second or two";
    }
}
