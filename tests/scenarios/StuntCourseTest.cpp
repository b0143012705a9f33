// Scenario tests of the in-level controls and the course pieces that act on the car: the scheme
// button, the steering wheel under pause, long flights, gas zones, mountain walls, bridges.
#include "tests/scenarios/StuntLevelFixture.h"

#include "game/stunt/enableReset.h"

#include "engine/systems/ui/Text.h"
#include "engine/systems/ui/Toast.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Image.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/ControlButton.h"
#include "vehiclekit/MobileControls.h"
#include "game/vehicle/StuntCarController.h"
#include "game/ads/adsManager.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/CheckPoint.h"
#include "game/stunt/coin_collection.h"
#include "game/stunt/Finish.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/audio/AudioBackend.h"

using namespace game;

using eng::Prefs;

// Clicks the real HUD button for the two swaps, which checks its wiring as well as the method
// behind it. The last part calls ChangeControl directly to show that a scheme outside the pair
// changes neither the setting nor the picture.
TEST(StuntLevel, TheSchemeButtonSwapsSchemesAndPicture) {
    StuntLevel lv(0);
    EXPECT_EQ(vk::ControlSettings::Scheme(), vk::ControlSettings::kTouchButtons);
    EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, lv.gm->ButtonSprite);
    // The sprites are references into the manager, so the steps are usable only while this level's
    // scene stays loaded. Their order matters, because the level starts on touch buttons and the
    // first click must lead to the wheel.
    struct Step { int scheme; const std::string& sprite; } steps[] = {
        {vk::ControlSettings::kSteeringWheel, lv.gm->SteeringSprite}, {vk::ControlSettings::kTouchButtons, lv.gm->ButtonSprite}};
    for (auto& st : steps) {
        eng::Button* b = lv.engine.Scenes().Active()->Find("ChangeControl")->GetComponent<eng::Button>();
        ASSERT_TRUE(b->Click());
        EXPECT_EQ(vk::ControlSettings::Scheme(), st.scheme);
        EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, st.sprite);
    }
    vk::ControlSettings::SetScheme(5);  // a scheme of the package this button leaves alone
    lv.gm->ChangeControl();
    EXPECT_EQ(vk::ControlSettings::Scheme(), 5);
    EXPECT_EQ(lv.gm->ChngCtrlButton->sprite, lv.gm->ButtonSprite);
}

TEST(StuntLevel, PauseHidesTheSteeringWheelAndResumeBringsItBack) {
    StuntLevel lv(0);
    vk::ControlSettings::SetScheme(vk::ControlSettings::kSteeringWheel);
    // A few frames let the HUD react to the new scheme before the wheel is expected on screen.
    lv.Run(0.1);
    ASSERT_TRUE(lv.gm->SteeringWheel && lv.gm->steeringNOS);
    EXPECT_TRUE(lv.Shown(lv.gm->SteeringWheel));
    lv.engine.Scenes().Active()->Find("pauseBtn")->GetComponent<eng::Button>()->Click();
    // Checks the object's own flag, so the wheel and its nitro button must themselves be switched
    // off. Hiding a parent would not be enough.
    EXPECT_FALSE(lv.gm->SteeringWheel->ActiveSelf());
    EXPECT_FALSE(lv.gm->steeringNOS->ActiveSelf());
    EXPECT_FALSE(lv.Shown(lv.gm->SteeringWheel_Panel));
    // Lets frames pass while paused, so resume is tested from a settled pause and not from the
    // same frame.
    lv.Run(0.1);
    lv.engine.Scenes().Active()->Find("OnBtn_Resume")->GetComponent<eng::Button>()->Click();
    EXPECT_TRUE(lv.Shown(lv.gm->SteeringWheel));
    EXPECT_TRUE(lv.Shown(lv.gm->steeringNOS));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

// The argument of playerInAir is true when the car is on the ground, which is the reverse of what
// the name suggests. The sequence goes through both states twice to show that the buttons come
// back and can be greyed out again.
TEST(StuntLevel, GasAndNitroStopRespondingWhileTheCarIsLongInTheAir) {
    StuntLevel lv(0);
    auto* controls = lv.gm->mobileButtons.Get();
    ASSERT_NE(controls, nullptr);
    for (bool grounded : {false, true, false, true}) {
        lv.gm->playerInAir(grounded);
        EXPECT_EQ(controls->gasButton->responds, grounded);
        EXPECT_EQ(controls->nitroButton->responds, grounded);
        EXPECT_TRUE(controls->brakeButton->responds) << "only gas and nitro grey out";
    }
}

TEST(StuntLevel, AGasZoneHoldsTheThrottleOnlyWhileTheCarIsInside) {
    StuntLevel lv(2);
    eng::GameObject* zone = lv.LevelObject("GasZone(Clone)");
    ASSERT_NE(zone, nullptr);
    auto* car = dynamic_cast<StuntCarController*>(game::PlayerCar::Vehicle());
    ASSERT_NE(car, nullptr);
    // Placed at the zone's centre and facing along it, the car needs no input of its own for the
    // zone to take over the throttle.
    lv.Teleport(zone->transform().Position() + eng::Vec3(0, 0.5f, 0), zone->transform().EulerAngles());
    lv.Run(0.2);
    EXPECT_TRUE(car->IsAutoControl);
    // Moves 40 units backward along the zone's own axis, so it leaves the zone whichever way the
    // level has turned it.
    lv.Teleport(zone->transform().Position() + zone->transform().Forward() * -40.0f + eng::Vec3(0, 0.5f, 0),
                zone->transform().EulerAngles());
    lv.Run(0.1);
    EXPECT_FALSE(car->IsAutoControl) << "leaving hands the throttle back at once";
}

// Builds the crash from the rock's own axes, so it does not depend on how the wall is turned in
// the level. The car starts 6 units from the rock's centre and moves toward it at 15 units per
// second, which covers that distance in 0.4 s, well inside the 2 s limit.
TEST(StuntLevel, CrashingIntoAMountainWallCostsALife) {
    StuntLevel lv(2);
    eng::GameObject* wall = lv.LevelObject("MountainWall(Clone)");
    ASSERT_NE(wall, nullptr);
    eng::Transform* rock = wall->transform().Find("Rock");
    const eng::Vec3 side = rock->Right();
    const eng::Vec3 at = rock->Position() - side * 6.0f;
    // The height comes from the car's present position, since the rock's own centre says nothing
    // about where the road is. The added 90 degrees turn the nose toward the rock.
    lv.Teleport({at.x, lv.CarPosition().y + 0.3f, at.z}, rock->EulerAngles() + eng::Vec3(0, 90, 0));
    game::PlayerCar::Body()->SetVelocity(side * 15.0f);
    ASSERT_TRUE(lv.RunUntil([&] { return lv.gm->_GameStatus == CurrentGameStatus::Fail; }, 2.0));
    // The lives are read some time after the crash, so the check also covers a single crash being
    // charged only once.
    lv.Run(1.2);
    EXPECT_EQ(lv.gm->_chances, 3);
}

TEST(StuntLevel, ACollapsingBridgeIsPutBackWhenThePlayerArrives) {
    StuntLevel lv(3);
    eng::GameObject* bridge = lv.LevelObject("CollapsingBridge(Clone)");
    ASSERT_NE(bridge, nullptr);
    auto* rb = bridge->transform().GetChild(3)->gameObject().GetComponent<eng::Rigidbody>();
    // The resting place is taken before the plank is released, and in the bridge's own space, so
    // it can be compared after the repair.
    const eng::Vec3 local = bridge->transform().GetChild(3)->LocalPosition();
    rb->SetKinematic(false);  // the plank has fallen
    lv.Run(1.0);
    EXPECT_LT(bridge->transform().GetChild(3)->LocalPosition().y, local.y - 0.5f);
    // The point is given in the bridge's space, 22 units back along its axis, so the arrival works
    // for any placement of the bridge.
    lv.Teleport(bridge->transform().TransformPoint({0, 2, -22}));
    lv.Run(0.1);
    EXPECT_TRUE(rb->IsKinematic());
    // Being kinematic again would only freeze the plank where it fell. The position must also
    // match, and the yaw below shows that a tumbled plank is turned back too.
    EXPECT_NEAR(glm::length(bridge->transform().GetChild(3)->LocalPosition() - local), 0, 1e-3);
    const eng::Vec3 e = bridge->transform().GetChild(3)->EulerAngles();
    EXPECT_NEAR(e.y, 270, 0.5);
}

TEST(StuntLevel, BridgePlanksDropShortlyAfterTheCarDrivesOntoThem) {
    StuntLevel lv(3);
    eng::GameObject* bridge = lv.LevelObject("CollapsingBridge(Clone)");
    ASSERT_NE(bridge, nullptr);
    // Two planks are watched: the one the car is set on, and one further along that must stay
    // held, which shows that planks are released one by one.
    eng::Transform* plank = bridge->transform().GetChild(5);
    eng::Transform* other = bridge->transform().GetChild(9);
    auto* rb = plank->gameObject().GetComponent<eng::Rigidbody>();
    const float y = plank->Position().y;
    lv.Teleport(plank->Position() + eng::Vec3(0, 0.3f, 0));
    lv.Run(0.4);
    EXPECT_TRUE(rb->IsKinematic()) << "held for a moment, long enough for a car at a crawl to cross";
    // This makes 0.9 s since the car arrived: the plank was still held at 0.4 s and has to be free
    // by now.
    lv.Run(0.5);
    EXPECT_FALSE(rb->IsKinematic());
    lv.Run(1.0);
    EXPECT_LT(plank->Position().y, y - 1.0f);
    EXPECT_TRUE(other->gameObject().GetComponent<eng::Rigidbody>()->IsKinematic()) << "planks the car never reached stay";
}

TEST(StuntLevel, AResetZoneRevealsTheResetButtonOnce) {
    StuntLevel lv(3);
    eng::GameObject* zone = lv.LevelObject("ResetZone(Clone)");
    ASSERT_NE(zone, nullptr);
    auto* er = zone->GetComponent<enableReset>();
    ASSERT_TRUE(er->ResetButton) << "the level's reset zones know the HUD's button";
    // The button must start hidden, otherwise seeing it after the zone would prove nothing.
    EXPECT_FALSE(er->ResetButton->ActiveSelf());
    lv.Teleport(zone->transform().Position() + eng::Vec3(0, 0.5f, 0), zone->transform().EulerAngles());
    lv.Run(0.2);
    EXPECT_TRUE(er->isTrigger);
    EXPECT_TRUE(lv.Shown(er->ResetButton));
}
