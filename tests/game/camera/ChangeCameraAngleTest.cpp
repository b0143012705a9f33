// Camera-angle zones: what entering and leaving do to the player's chase camera, alone and
// overlapping, and the level-file template that places them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/camera/ChangeCameraAngle.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/stunt/LevelFile.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

using namespace eng;
using namespace game;

namespace {
// The tests call the zones' enter and exit handlers directly with these colliders, so no car has
// to be driven through a trigger. The tags on the two cars are what tells them apart. The camera's
// own starting values, distance 6, height 3 and side angle 0, are the base for the expected
// numbers.
struct ZoneTest : ::testing::Test {
    Engine engine;
    Scene& scene() { return *engine.Scenes().Active(); }
    vk::ChaseCamera* cam = nullptr;
    Collider* car = nullptr;
    Collider* other = nullptr;

    void SetUp() override {
        cam = scene().CreateObject("ChaseCamera")->AddComponent<vk::ChaseCamera>();
        GameObject* c = scene().CreateObject("car");
        c->SetTag("Player");
        car = c->AddComponent<BoxCollider>();
        GameObject* o = scene().CreateObject("rival");
        o->SetTag("AI_Car");
        other = o->AddComponent<BoxCollider>();
    }
    // Mind the order: rotation comes before height here, while ExpectCamera takes height before
    // the side angle.
    ChangeCameraAngle* Zone(float distance, float rotation, float height) {
        auto* z = scene().CreateObject("zone")->AddComponent<ChangeCameraAngle>();
        z->Distance = distance;
        z->Rotation = rotation;
        z->Height = height;
        return z;
    }
    // Failures are reported at the lines of this helper whichever step called it, so the text in
    // "when" is what identifies the step.
    void ExpectCamera(float distance, float height, float side, const char* when) {
        EXPECT_FLOAT_EQ(cam->distance, distance) << when;
        EXPECT_FLOAT_EQ(cam->height, height) << when;
        EXPECT_FLOAT_EQ(cam->sideAngle, side) << when;
    }
};
}  // namespace

TEST_F(ZoneTest, EnteringAddsAndLeavingGivesBackAndStraightensTheCamera) {
    cam->sideAngle = 30;  // whatever it was before, leaving straightens it
    ChangeCameraAngle* z = Zone(4.5f, 25, 2.25f);
    z->OnTriggerEnter(*car);
    EXPECT_TRUE(z->isTrigger);
    // Distance and height are added to the camera's own, 6 + 4.5 = 10.5 and 3 + 2.25 = 5.25. The
    // side angle is replaced: 25, not 30 + 25.
    ExpectCamera(10.5f, 5.25f, 25, "inside");
    z->OnTriggerEnter(*car);  // a second entry without leaving changes nothing
    ExpectCamera(10.5f, 5.25f, 25, "entered twice");
    z->OnTriggerExit(*car);
    EXPECT_FALSE(z->isTrigger);
    ExpectCamera(6, 3, 0, "left");
    z->OnTriggerExit(*car);  // leaving again takes nothing more off
    ExpectCamera(6, 3, 0, "left twice");
}

TEST_F(ZoneTest, OverlappingZonesEachAddAndRemoveOnlyTheirOwn) {
    ChangeCameraAngle* a = Zone(4, 20, 2);
    ChangeCameraAngle* b = Zone(3, -10, 1);
    // The steps build on one another. Distance goes 6 + 4 = 10, + 3 = 13, - 4 = 9, - 3 = 6, and
    // height 3, 5, 6, 4, 3 in the same way. Because each zone takes off its own amounts, the order
    // of leaving doesn't matter for these two. The side angle has no such sum: the latest entry
    // sets it and an exit puts it to 0.
    struct Step { ChangeCameraAngle* zone; bool enter; float distance, height, side; const char* when; } steps[] = {
        {a, true, 10, 5, 20, "in a"},
        {b, true, 13, 6, -10, "in a and b"},
        {a, false, 9, 4, 0, "left a, still in b: b's side angle is not restored"},
        {b, false, 6, 3, 0, "left both"},
    };
    for (auto& s : steps) {
        if (s.enter) s.zone->OnTriggerEnter(*car);
        else s.zone->OnTriggerExit(*car);
        ExpectCamera(s.distance, s.height, s.side, s.when);
    }
}

TEST_F(ZoneTest, OnlyThePlayersCarCountsAndNoCameraMeansNoChange) {
    ChangeCameraAngle* z = Zone(4, 20, 2);
    z->OnTriggerEnter(*other);
    EXPECT_FALSE(z->isTrigger);
    ExpectCamera(6, 3, 0, "a computer car entered");

    // Without an active player camera the zone still tracks the car but moves nothing.
    cam->gameObject().SetActive(false);
    // The next checks mean something only if hiding the object really leaves no active player
    // camera, so the test stops here otherwise.
    ASSERT_EQ(vk::Vehicles::ActiveCamera(), nullptr);
    z->OnTriggerEnter(*car);
    EXPECT_TRUE(z->isTrigger);
    cam->gameObject().SetActive(true);
    ExpectCamera(6, 3, 0, "entered with no camera");
    // A cutscene camera is not the player's camera.
    cam->isPlayerCamera = false;
    // The zone still counts the car as inside from the entry made without a camera. Taking its
    // amounts off now would leave distance 6 - 4 = 2 and height 3 - 2 = 1, so the unchanged 6 and
    // 3 show that the cutscene camera was passed over.
    z->OnExit();
    ExpectCamera(6, 3, 0, "left with only a cutscene camera");
}

TEST(ChangeCameraAngleTemplate, TheLevelFormatExampleBuildsAZoneWithItsFields) {
    // The example placement of docs/level-format.md, inside a minimal level.
    std::ifstream doc(QH_SOURCE_DIR "/docs/level-format.md");
    ASSERT_TRUE(doc) << "docs/level-format.md";
    std::stringstream ss;
    ss << doc.rdbuf();
    const std::string text = ss.str();
    // The search is for this exact text, so the example in the document has to keep its spacing
    // and have "template" as its first key.
    const size_t at = text.find("{\"template\": \"ChangeCameraAngle\"");
    ASSERT_NE(at, std::string::npos);
    // Everything up to the closing fence is taken and later placed inside the "objects" array.
    // Whatever follows the placement in that block must therefore still be valid there.
    const std::string placement = text.substr(at, text.find("```", at) - at);
    const std::string level = R"({"index": 0, "water": 0, "start": {"position": [0, 31, 4]},
        "route": [{"position": [0, 30, 0]}, {"position": [0, 30, 80]}], "objects": [)" + placement + "]}";

    Engine engine;
    LevelFile lf;
    std::string error;
    ASSERT_TRUE(LevelFile::Parse(level, "example.json", lf, error)) << error;
    eng::GameObject* desc = game::BuildLevelDescriptor(*engine.Scenes().Active(), lf, error);
    ASSERT_NE(desc, nullptr) << error;
    auto* zone = desc->GetComponentInChildren<ChangeCameraAngle>(true);
    ASSERT_NE(zone, nullptr);
    // These are the numbers written in the document's example; changing them there means changing
    // them here.
    EXPECT_FLOAT_EQ(zone->Distance, 5);
    EXPECT_FLOAT_EQ(zone->Height, 2.5f);
    EXPECT_FLOAT_EQ(zone->Rotation, 20);
    EXPECT_NE(zone->GetComponent<eng::BoxCollider>(), nullptr);
}
