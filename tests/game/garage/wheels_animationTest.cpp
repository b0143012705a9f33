// The rim component: slides toward the target at 2 m/s and back to rest at 3 m/s (left wheels at
// the negated rest values), swaps the garage car's rim models once the rear-right wheel arrives,
// and spins the rear wheels while the garage asks for it.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/garage/carSelection.h"
#include "game/state/RunState.h"
#include "game/garage/wheels_animation.h"

using namespace game;

namespace {

// A garage car with two rim sets, of which the first is shown and carries the animation and its
// four wheels. The second is an empty object that starts hidden, so a swap shows up as a change in
// which of the two is active.
struct RimSets {
    eng::Engine engine;
    wheels_animation* anim = nullptr;
    carSelection* cs = nullptr;
    eng::GameObject* sets[2] = {};

    RimSets() {
        // The garage part of the run state lives outside the engine, so it is cleared before the
        // scene is built and again afterwards. Otherwise a chosen rim or the spin flag would leak
        // into the next test.
        CurrentRun().customizingGarage = {};
        engine.Scenes().SetBuildList({{"Rims", [this](eng::Scene& s) {
                                           cs = s.CreateObject("carSelection")->AddComponent<carSelection>();
                                           cars car;
                                           for (int i = 0; i < 2; ++i) {
                                               sets[i] = s.CreateObject("Rim" + std::to_string(i));
                                               car.rims.emplace_back(sets[i]);
                                           }
                                           sets[1]->SetActive(false);
                                           // The car is added only once its rims are filled in,
                                           // since push_back stores a copy.
                                           cs->_PlayerCars.push_back(car);
                                           anim = sets[0]->AddComponent<wheels_animation>();
                                           const char* names[4] = {"FR", "FL", "RR", "RL"};
                                           // Right wheels sit at positive x and left wheels at
                                           // negative x, at the same distances as the rest values
                                           // set below, so the wheels begin at rest.
                                           const float x[4] = {0.9f, -0.9f, 0.95f, -0.95f};
                                           eng::Ref<eng::GameObject>* slots[4] = {&anim->FR, &anim->FL, &anim->RR, &anim->RL};
                                           for (int i = 0; i < 4; ++i) {
                                               eng::GameObject* w = s.CreateObject(names[i], &sets[0]->transform());
                                               w->transform().SetLocalPosition({x[i], 0.4f, 1});
                                               *slots[i] = w;
                                           }
                                           anim->FW_Orignal_X_Pos = 0.9f;
                                           anim->RW_Orignal_X_Pos = 0.95f;
                                           anim->Target_X_Pos = 0;
                                       }}});
        engine.Scenes().LoadNow("Rims");
        engine.Frame(0.1f);
        // Points the shared instance at this fixture's garage, whatever it held before.
        carSelection::instance = cs;
    }
    ~RimSets() { CurrentRun().customizingGarage = {}; }
    float X(const eng::Ref<eng::GameObject>& w) { return w->transform().LocalPosition().x; }
};

}  // namespace

TEST(wheels_animation, SlidesInAtTwoAndOutAtThreeMetresPerSecond) {
    RimSets r;
    EXPECT_TRUE(r.anim->MoveToOrignal) << "enabling slides the wheels out";
    // Starting from x 0, a frame of 0.1 s at 3 m/s brings the wheel to 0.3.
    r.anim->FR->transform().SetLocalPosition({0, 0.4f, 1});
    r.engine.Frame(0.1f);
    EXPECT_NEAR(r.X(r.anim->FR), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(r.anim->FR->transform().LocalPosition().y, 0.4f) << "only x moves";
    // A further 0.3 s would carry the wheel to 1.2, so it must be stopped at 0.9; the second frame
    // shows that it stays there.
    r.engine.Frame(0.3f);
    r.engine.Frame(0.3f);
    EXPECT_FLOAT_EQ(r.X(r.anim->FR), 0.9f) << "stops at rest";
    EXPECT_FLOAT_EQ(r.X(r.anim->FL), -0.9f);

    // Sliding in takes 0.2 m off each side in 0.1 s: the front right goes from 0.9 to 0.7 and the
    // rear left from -0.95 to -0.75.
    r.anim->DisableWheels();
    r.engine.Frame(0.1f);
    EXPECT_NEAR(r.X(r.anim->FR), 0.7f, 1e-4f);
    EXPECT_NEAR(r.X(r.anim->RL), -0.75f, 1e-4f);
}

TEST(wheels_animation, TheSwapWaitsForTheRearRightWheelAndKeepsTheSameSetShown) {
    // In the second row the new rim is also the previous one. Hiding the previous set after
    // showing the current one would then leave no rims on the car.
    const struct {
        int current, previous;
        bool shown0, shown1;
    } cases[] = {{1, 0, false, true}, {0, 0, true, false}};
    for (const auto& c : cases) {
        RimSets r;
        CurrentRun().customizingGarage._currentRim = c.current;
        CurrentRun().customizingGarage.previousRim = c.previous;
        r.anim->DisableWheels();
        // After 0.2 s the rear right wheel has gone from 0.95 to 0.55, so it hasn't arrived and
        // the sets must not have changed.
        r.engine.Frame(0.2f);
        EXPECT_TRUE(r.sets[0]->ActiveSelf()) << "still sliding";
        EXPECT_FALSE(r.sets[1]->ActiveSelf());
        // The first of these frames covers the remaining 0.55 m, as 0.3 s at 2 m/s allows 0.6 m.
        // The others leave time for the swap to follow the arrival.
        r.engine.Frame(0.3f);
        r.engine.Frame(0.3f);
        r.engine.Frame(0.3f);
        EXPECT_EQ(r.sets[0]->ActiveSelf(), c.shown0) << c.current;
        EXPECT_EQ(r.sets[1]->ActiveSelf(), c.shown1) << c.current;
    }
}

TEST(wheels_animation, TheRearWheelsSpinOnlyWhileTheGarageSaysSo) {
    RimSets r;
    // The speed alone must not turn the wheels. At 90 degrees a second the first frame would show
    // a turn of 9 degrees if the flag were ignored.
    r.cs->WheelSpeed = 90;
    const eng::Quat front = r.anim->FR->transform().LocalRotation(), rear = r.anim->RR->transform().LocalRotation();
    r.engine.Frame(0.1f);
    EXPECT_EQ(r.anim->RR->transform().LocalRotation(), rear);
    CurrentRun().customizingGarage.isRotateWheels = true;
    // A quarter of a second at 90 degrees a second gives 22.5 degrees, counted from the rotation
    // the wheel had at rest.
    r.engine.Frame(0.25f);
    EXPECT_NEAR(r.anim->RR->transform().LocalEulerAngles().x, 22.5f, 0.1f) << "90 degrees a second";
    EXPECT_EQ(r.anim->FR->transform().LocalRotation(), front) << "front wheels stay";
}
