// Props placed by a level file and played in the "GamePlay" scene: field values reach the
// components on the props' children, and the start light launches the level's own car (the level
// controller's PlayerCars at Current_Car) through its body.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/systems/physics/Rigidbody.h"
#include "game/props/CannonFire.h"
#include "game/props/FireCar.h"
#include "game/camera/changeCamAngleDis.h"
#include "game/camera/start_Ani.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/StartLamps.h"
#include "game/props/ToandFro_Motion.h"
#include "game/props/pendulum.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/RunState.h"
#include "game/stunt/LevelFile.h"
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/StuntLevelFixture.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {

// One object for each prop under test. A key in "fields" names a component, alone or after a
// child's path as in "Platform/ToandFro_Motion", and its values (45, 6 and 2) are the ones the
// first test reads back. The start light's _startDelay of 0.5 sets every launch time expected
// below, so changing it means changing those sums too.
const char* kLevel = R"({
  "index": 3, "water": 0, "start": {"position": [0, 31, 4]},
  "objects": [
    {"template": "Road", "position": [0, 30, 0], "scale": [1, 1, 6]},
    {"template": "StartLight", "position": [0, 30, 12], "fields": {"FireCar": {"_startDelay": 0.5, "_force": 12000}}},
    {"template": "Pendulum", "position": [0, 30, 40], "fields": {"pendulum": {"speed": 45}}},
    {"template": "SlidingPlatform", "position": [20, 30, 40], "fields": {"Platform/ToandFro_Motion": {"PingPong_value": 6}}},
    {"template": "Cannon", "position": [-20, 30, 40], "rotation": [0, 90, 0], "fields": {"CannonFire": {"_FireTime": 2}}}
  ],
  "route": [{"position": [0, 30, 0]}, {"position": [0, 30, 50]}]
})";

// Looks the prop up by its name in the level, which carries the "(Clone)" suffix, then searches
// its children as well, because a component may sit on a part and not on the root. An object that
// is not found gives null, so callers assert on the pointer before they read a field.
template <class T>
T* InLevel(StuntLevel& s, const std::string& name) {
    eng::GameObject* o = s.LevelObject(name);
    return o ? o->GetComponentInChildren<T>() : nullptr;
}

}  // namespace

TEST(PropsInLevel, FieldsReachThePropsPartsAndTheStartLightLaunchesTheLevelsCar) {
    testutil::TempDir content;
    // The stream does not create folders, so the directory has to exist before the file is opened.
    // The stream is a temporary that closes at the end of its statement, which puts the whole text
    // on disk before the level is loaded from it.
    std::filesystem::create_directories(content / "levels");
    std::ofstream(content / "levels/level_3.json") << kLevel;
    StuntLevel s(3, content.Path().c_str());
    ASSERT_NE(s.gm->currentLevelObject.Get(), nullptr);
    auto* p = InLevel<pendulum>(s, "Pendulum(Clone)");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 45);
    auto* slide = InLevel<ToandFro_Motion>(s, "SlidingPlatform(Clone)");
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->PingPong_value, 6);
    EXPECT_FLOAT_EQ(InLevel<CannonFire>(s, "Cannon(Clone)")->_FireTime, 2);

    auto* light = InLevel<FireCar>(s, "StartLight(Clone)");
    ASSERT_NE(light, nullptr);
    eng::Rigidbody* body = game::PlayerCar::Body();
    ASSERT_NE(body, nullptr);
    // Launch at 4 × 0.5 + 0.2 s: the level's own car, pushed along its forward axis (+z).
    s.Run(2.0);
    // Sampled at 2.0 s, before the launch due at 2.2 s. The next run ends at 2.4 s, so the gain of
    // more than 5 has to come within about 0.2 s of pushing, and speed the car already had does
    // not count towards it.
    const float before = body->Velocity().z;
    s.Run(0.4);
    EXPECT_EQ(light->rigid.Get(), body);
    EXPECT_GT(body->Velocity().z, before + 5);
}

TEST(PropsInLevel, AFieldOfAPropThatHasNoSuchComponentIsNamedInTheMessage) {
    eng::Engine engine;  // the templates are built into the engine's holder
    LevelFile lf;
    std::string error;
    // Parsing succeeds although the template has no such part: a wrong component path is only
    // found by ValidateLevel, which compares the fields with the template. The assertion keeps the
    // two stages apart, so the message checked below comes from validation.
    ASSERT_TRUE(LevelFile::Parse(R"({"index": 3, "water": 0, "start": {"position": [0, 1, 0]},
        "objects": [{"template": "Pendulum", "position": [0, 0, 0], "fields": {"Deck/pendulum": {"speed": 1}}}],
        "route": [{"position": [0, 0, 0]}, {"position": [0, 0, 9]}]})", "level_3.json", lf, error)) << error;
    EXPECT_FALSE(game::ValidateLevel(lf, error));
    EXPECT_EQ(error, "level_3.json: objects[0].fields.Deck/pendulum: expected a component of the template Pendulum");
}

// With the level's intro flying, the start light waits for the hand-over: the player sees the
// whole count and the launch, whatever intro was picked.
TEST(PropsInLevel, TheStartLightCountsFromTheIntrosHandOver) {
    testutil::TempDir content;
    std::filesystem::create_directories(content / "levels");
    std::ofstream(content / "levels/level_3.json") << kLevel;
    for (int intro : {0, 3, 4}) {
        SCOPED_TRACE("intro " + std::to_string(intro));
        // The choice has to be in the run state before the level is built, since the intro is
        // picked while the scene starts. It goes back to -1 straight after, so that the forced
        // intro does not stay set for whatever loads next.
        CurrentRun().launch.gamePlay.intro = intro;
        StuntLevel s(3, content.Path().c_str(), {}, true);
        CurrentRun().launch.gamePlay.intro = -1;
        ASSERT_TRUE(start_Ani::instance);
        changeCamAngleDis* cam = start_Ani::instance->Picked();
        ASSERT_NE(cam, nullptr);
        auto* light = InLevel<FireCar>(s, "StartLight(Clone)");
        ASSERT_NE(light, nullptr);
        // front() on an empty list is undefined, so the list is checked before the first red lamp
        // is taken as the one to watch.
        ASSERT_FALSE(light->RedLight.empty());
        const eng::MeshRenderer& red = *light->RedLight.front();
        ASSERT_TRUE(s.RunUntil([&] { return cam->HandedOver(); }, 30));
        const double handOver = eng::Time::Now();
        // A count takes 4 × 0.5 + 0.2 = 2.2 s. With more than 4.5 s gone, a light that had counted
        // from the scene's start would have launched already, which gives the two checks after
        // this one their meaning.
        EXPECT_GT(handOver, 4.5) << "the intro flies longer than a whole count";
        EXPECT_EQ(StartLamps::ColourOf(red), StartLamps::kOff) << "no lamp lit during the intro";
        EXPECT_EQ(light->rigid.Get(), nullptr) << "no launch during the intro";
        ASSERT_TRUE(s.RunUntil([&] { return StartLamps::ColourOf(red) == StartLamps::kRed; }, 2));
        // Times are measured from the hand-over, not from the scene's start, so the same numbers
        // hold for every intro however long it flies. The tolerance is three frames of 1/60 s,
        // 0.05 s.
        EXPECT_NEAR(eng::Time::Now() - handOver, 0.5, 3 / 60.0) << "red one step after the hand-over";
        ASSERT_TRUE(s.RunUntil([&] { return light->rigid.Get() != nullptr; }, 3));
        EXPECT_NEAR(eng::Time::Now() - handOver, 4 * 0.5 + 0.2, 3 / 60.0) << "the launch";
    }
}
