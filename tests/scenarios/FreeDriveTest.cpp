// Free drive on the real scene: the car from "CurrentVehicle" at the spawn point, the water and
// respawn-button timelines, Home, the autopilot on the endless road, the respawn laying the road
// again, and the world shifting back to the origin far out.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FreeDriveFixture.h"
#include "engine/systems/platform/Platform.h"
#include "engine/systems/platform/analytics/AnalyticsService.h"
#include "game/ads/adsManager.h"
#include "engine/systems/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/systems/physics/BoxCollider.h"
#include "engine/systems/ui/Button.h"
#include "game/freedrive/CarTag.h"
#include "game/freedrive/FreeDrive_WaterBoundry.h"
#include "game/freedrive/TriggerExit.h"
#include "game/state/RunState.h"
#include "game/stunt/StuckWatch.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

using namespace game;

using eng::Vec3;

namespace {

bool Near(const Vec3& a, const Vec3& b, float tol) { return glm::distance(a, b) <= tol; }
float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

eng::Button* ButtonNamed(eng::Scene& s, const std::string& name, const std::string& under) {
    for (auto& o : s.Objects())
        if (o->Name() == name && o->transform().Parent())
            for (eng::Transform* t = o->transform().Parent(); t; t = t->Parent())
                if (t->gameObject().Name() == under) return o->GetComponent<eng::Button>();
    return nullptr;
}

}  // namespace

TEST(FreeDriveScene, TheCarOfCurrentVehicleStandsAtTheSpawnPointTaggedAndFollowed) {
    for (int car : {0, 3, 6}) {
        SCOPED_TRACE(car);
        FreeDrive f(car);
        EXPECT_EQ(CurrentRun().menu.CurrentMode, 3);
        EXPECT_EQ(f.fd->Current_Car, car);
        ASSERT_TRUE(f.gm->Player);
        EXPECT_EQ(f.gm->Player.Get(), f.gm->PlayerCars[car].Get()) << "the live car replaces the template";
        EXPECT_EQ(f.Car().GetScene(), &f.Scene());
        EXPECT_NE(f.Car().Name().find("(Clone)"), std::string::npos);
        EXPECT_TRUE(Near(f.CarPosition(), f.Spawn().Position(), 0.2f));
        EXPECT_LT(AngleBetween(f.Car().transform().Rotation(), f.Spawn().Rotation()), 1.0f);
        EXPECT_EQ(vk::Vehicles::ActiveCamera()->Target(), game::PlayerCar::Vehicle());
        int solid = 0;
        for (eng::Collider* c : f.Car().GetComponentsInChildren<eng::Collider>(true))
            if (!c->IsTrigger()) {
                ++solid;
                EXPECT_NE(c->gameObject().GetComponent<CarTag>(), nullptr) << c->gameObject().Name();
            }
        EXPECT_GT(solid, 0);
    }
}

TEST(FreeDriveScene, TheWaterAndTheRespawnButtonFreezeTheCarThenPutItBackAtTheSpawnPoint) {
    struct Case {
        const char* name;
        bool water;
        float freezeAt;
    };
    for (const Case& c : {Case{"water", true, 0.5f}, Case{"respawn button", false, 0.3f}}) {
        SCOPED_TRACE(c.name);
        FreeDrive f;
        GameManager& gm = *f.gm;
        const float waterY = gm.Water->transform().Position().y;
        // Far from the spawn point, turned the other way.
        f.Teleport({300, c.water ? waterY - 1 : 40, 250}, {0, 135, 0});
        if (!c.water) {
            f.Body()->SetKinematic(true);  // hold it up there until the button
            f.Run(0.1);
            f.Body()->SetKinematic(false);
            ASSERT_TRUE(gm.SpwanBtn->Click());
        }
        // Time 0: the first frame with every panel off.
        double t = 0;
        while (f.Shown(gm.GamePlay_Panel) && t < 1) f.Run(1 / 60.0), t += 1 / 60.0;
        ASSERT_FALSE(f.Shown(gm.GamePlay_Panel));
        if (c.water) {
            auto* boundary = gm.Water->GetComponent<FreeDrive_WaterBoundry>();
            ASSERT_TRUE(boundary->waterSplash);
            const Vec3 s = boundary->waterSplash->transform().Position();
            EXPECT_NEAR(s.y, waterY + 1, 1e-3f);
            EXPECT_NEAR(s.x, 300, 1.0f);
            EXPECT_EQ(vk::Vehicles::ActiveCamera()->Target(), nullptr) << "the camera stops following";
        }
        auto panelsOff = [&] {
            for (auto* p : {&gm.GamePlay_Panel, &gm.Pasue_Panel, &gm.Complete_Panel, &gm.Fail_Panel, &gm.Revive_Panel,
                            &gm.Loading_Panel})
                if (f.Shown(*p)) return false;
            return true;
        };
        const float samples[] = {c.freezeAt - 0.05f, c.freezeAt + 0.05f, 0.95f};
        float now = 0;
        for (float at : samples) {
            f.Run(at - now);
            now = at;
            SCOPED_TRACE(at);
            EXPECT_TRUE(panelsOff());
            EXPECT_EQ(f.Body()->IsKinematic(), at > c.freezeAt);
            EXPECT_FALSE(Near(f.CarPosition(), f.Spawn().Position(), 5));
        }
        f.Run(1.05 - now);
        EXPECT_TRUE(Near(f.CarPosition(), f.Spawn().Position(), 0.2f));
        EXPECT_LT(AngleBetween(f.Car().transform().Rotation(), f.Spawn().Rotation()), 1.0f);
        EXPECT_FALSE(f.Body()->IsKinematic());
        EXPECT_TRUE(f.Shown(gm.GamePlay_Panel));
        EXPECT_EQ(vk::Vehicles::ActiveCamera()->Target(), game::PlayerCar::Vehicle());
    }
}

TEST(FreeDriveScene, SomethingElseInTheWaterChangesNothing) {
    for (const char* tag : {"Untagged", "AI_Car"}) {
        SCOPED_TRACE(tag);
        FreeDrive f;
        eng::GameObject* crate = f.Scene().CreateObject("Crate");
        crate->SetTag(tag);
        crate->transform().SetPosition({300, f.gm->Water->transform().Position().y + 3, 300});
        crate->AddComponent<eng::BoxCollider>()->size = {1, 1, 1};
        crate->AddComponent<eng::Rigidbody>()->SetMass(10);
        f.Run(2);
        ASSERT_LT(crate->transform().Position().y, f.gm->Water->transform().Position().y) << "it did fall in";
        EXPECT_FALSE(f.gm->Water->GetComponent<FreeDrive_WaterBoundry>()->waterSplash);
        EXPECT_TRUE(f.Shown(f.gm->GamePlay_Panel));
        EXPECT_FALSE(f.fd->IsInvoking("SetCarPosition"));
        EXPECT_EQ(vk::Vehicles::ActiveCamera()->Target(), game::PlayerCar::Vehicle());
    }
}

TEST(FreeDriveScene, HomeShowsTheLoadingPanelAtOnceAndLoadsTheMainMenuOnTheModeSelectionAfterASecond) {
    FreeDrive f;
    // A player who accepted the privacy notice and saw the splash earlier in this run.
    eng::Prefs::SetInt(SaveKeys::PrivacyPolicyAccepted, 1);
    eng::Prefs::SetInt(SaveKeys::Sound, 1);
    CurrentRun().menu.canShowSplash = false;
    ASSERT_TRUE(f.gm->pauseBtn->Click());
    f.Run(0.1);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f) << "paused";
    eng::Button* home = ButtonNamed(f.Scene(), "OnBtn_Home", "Pasue_Panel");
    ASSERT_NE(home, nullptr);
    const int clicks = eng::AudioBackend::PlayCount("ui_next");
    ASSERT_TRUE(home->Click());
    EXPECT_EQ(eng::AudioBackend::PlayCount("ui_next"), clicks + 1) << "the interface's next click";
    EXPECT_TRUE(f.Shown(f.gm->Loading_Panel));
    EXPECT_FALSE(f.Shown(f.gm->Pasue_Panel));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(CurrentRun().freeDrive.isMovingBack);
    EXPECT_FALSE(CurrentRun().level.isMovingBack) << "the menu opens the mode selection, not a level list";
    f.Run(0.9);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "GamePlay_FreeDrive");
    f.Run(0.3);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "MainMenu");
    f.Run(0.1);
    menu_manager* menu = menu_manager::instance.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->modeSelection_panel && menu->modeSelection_panel->ActiveInHierarchy());
    EXPECT_FALSE(menu->levelSelection_panel && menu->levelSelection_panel->ActiveInHierarchy());
    EXPECT_FALSE(CurrentRun().freeDrive.isMovingBack) << "read and lowered by the menu";
}

TEST(FreeDriveScene, TheAutopilotDrivesUpTheOnRampAndAlongTheEndlessRoad) {
    FreeDrive f(-1, true);
    LevelLayoutGenerator& g = f.Generator();
    const Vec3 first = g.firstChunkObject->transform().Position();
    f.Run(75);
    // Past the first chunk, on the road's height, and the road laid on ahead of it.
    EXPECT_GT(f.CarPosition().z, first.z + 100);
    EXPECT_NEAR(f.CarPosition().y, first.y, 8);
    EXPECT_GT(g.ChunksLaid(), g.chunksToSpawn + 3);
    // What it left is switched off and pooled: only the road ahead and the last few are live.
    EXPECT_LE(int(g.LiveChunks().size()), g.chunksToSpawn + 4);
    EXPECT_FALSE(g.firstChunkObject->ActiveSelf());
    EXPECT_TRUE(f.Shown(f.gm->GamePlay_Panel)) << "never fell in";
}

TEST(FreeDriveScene, ARespawnLaysTheRoadAgainFromTheOnRampWhereverTheWorldHasMoved) {
    FreeDrive f(-1, true);
    LevelLayoutGenerator& g = f.Generator();
    f.Run(75);
    ASSERT_GT(g.ChunksLaid(), g.chunksToSpawn + 3);
    // As if the drive had gone on for kilometres: the map is far from the origin now.
    f.Shift().ShiftWorld({-5000, 0, 3000});
    const Vec3 first = g.firstChunkObject->transform().Position();
    ASSERT_TRUE(f.gm->SpwanBtn->Click());
    f.Run(1.05);
    // The car is back at the spawn point, and the world came back with it at once.
    EXPECT_TRUE(Near(f.CarPosition(), f.Spawn().Position(), 0.2f));
    EXPECT_LT(glm::length(glm::vec2(f.CarPosition().x, f.CarPosition().z)), 2000);
    const Vec3 back = g.firstChunkObject->transform().Position() - first;
    EXPECT_TRUE(g.firstChunkObject->ActiveSelf());
    EXPECT_FALSE(g.firstChunkObject->GetComponentInChildren<TriggerExit>()->exited);
    ASSERT_EQ(int(g.LiveChunks().size()), g.chunksToSpawn);
    EXPECT_TRUE(Near(g.LiveChunks()[0].chunk->transform().Position(),
                     first + back + LevelLayoutGenerator::StepAfter(g.firstChunk.get()), 0.01f));
    // And the autopilot takes the car back over the map and up the on-ramp.
    f.Run(45);
    EXPECT_GT(f.CarPosition().z, g.firstChunkObject->transform().Position().z);
    EXPECT_TRUE(f.Shown(f.gm->GamePlay_Panel)) << "never fell in";
}

TEST(FreeDriveScene, FarOutTheWorldMovesBackSoTheCarIsAtTheOrigin) {
    FreeDrive f;
    LevelLayoutGenerator& g = f.Generator();
    WorldOriginShift& shift = f.Shift();
    std::vector<Vec3> chunks;
    for (auto& c : g.LiveChunks()) chunks.push_back(c.chunk->transform().Position());
    const Vec3 spawn = f.Spawn().Position(), water = f.gm->Water->transform().Position();
    const Vec3 far{2100, 40, -1500};  // 2.58 km out along the ground
    // Held there while the camera catches up, then the shift is let loose for one physics step.
    shift.maxDistance = 1e9f;
    f.Teleport(far);
    f.Body()->SetKinematic(true);
    f.Run(3);
    const Vec3 camera = vk::Vehicles::ActiveCamera()->transform().Position();
    shift.maxDistance = 2000;
    f.engine.Frame(1 / 50.f);
    ASSERT_EQ(shift.Shifts(), 1);
    const Vec3 delta{-2100, 0, 1500};
    EXPECT_TRUE(Near(f.CarPosition(), {0, 40, 0}, 0.01f));
    EXPECT_EQ(g.spawnOrigin, delta);
    for (size_t i = 0; i < chunks.size(); ++i) EXPECT_TRUE(Near(g.LiveChunks()[i].chunk->transform().Position(), chunks[i] + delta, 0.01f));
    EXPECT_TRUE(Near(f.Spawn().Position(), spawn + delta, 0.01f));
    EXPECT_TRUE(Near(vk::Vehicles::ActiveCamera()->transform().Position(), camera + delta, 0.5f)) << "the camera came along";
    EXPECT_EQ(f.gm->Water->transform().Position(), water) << "the sea stays under every place";
    // The road goes on where it was: the next chunk joins the last one.
    const Vec3 last = g.LiveChunks().back().chunk->transform().Position();
    const Vec3 step = LevelLayoutGenerator::StepAfter(g.previousChunk.get());
    g.PickAndSpawnChunk();
    EXPECT_TRUE(Near(g.LiveChunks().back().chunk->transform().Position(), last + step, 0.01f));
    // Within 2 km nothing moves.
    f.Teleport({1500, 40, 1300});
    f.engine.Frame(1 / 50.f);
    EXPECT_EQ(shift.Shifts(), 1);
}

TEST(FreeDriveScene, AnalyticsHearTheGameplaySceneWithTheLastLevelChosenAndNoIntro) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "qh-freedrive-analytics";
    std::filesystem::remove_all(dir);
    std::unique_ptr<eng::AnalyticsService> analytics;
    {
        FreeDrive f(-1, false, [&](eng::Engine& engine) {
            eng::Platform::SetDeviceMemoryMb(4096);
            adsManager::Instance.Reset();
            analytics = std::make_unique<eng::AnalyticsService>(engine, dir.string());
            CurrentRun().menu.CurrentLevel = 7;  // the last level chosen the ordinary way
        });
        f.Run(6);
        std::vector<std::string> events;
        std::ifstream in(analytics->FilePath());
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
        EXPECT_EQ(std::count(events.begin(), events.end(), "scene_gameplay_level_7"), 1);
        for (const std::string& e : events) EXPECT_NE(e.rfind("start_animation_", 0), 0u) << e;
        analytics.reset();
    }
    eng::Platform::Reset();
    std::filesystem::remove_all(dir);
}

TEST(FreeDriveScene, ACarPushingSquareOnIntoAWallStaysWhereItIs) {
    // On the home island, nose 1 m from a wall whose face looks straight back at the car.
    FreeDrive f;
    const Vec3 at{-40, 1.6f, -40};
    f.Teleport(at);
    eng::GameObject* wall = f.Scene().CreateObject("Wall");
    wall->transform().SetPosition(at + Vec3(0, 1, 3.8f));
    wall->AddComponent<eng::BoxCollider>()->size = {12, 4, 1};
    // Held exactly square on (no turn at all), the way a car pinned there for a while ends up.
    f.Body()->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
    game::PlayerCar::Vehicle()->permanentGas = true;
    // The stuck watch would put the car back on the road after a few seconds: this is the push.
    f.gm->gameObject().GetComponent<StuckWatch>()->recoverSeconds = 1e6f;
    f.Run(6);
    const Vec3 p = f.CarPosition();
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(Near(p, at, 3)) << "pressed against the wall, not through it";
}
