/*
 * Construction order matters here. The in-memory store, the seed and the build list come first,
 * then the caller's hook, then PrepareFreeDrive, and only then the scene load, so whatever the
 * hook sets is already there when the scene's objects start. gm and fd are fetched once, after the
 * load, and the helpers reach the car, the scene and the spawn point through them; they aren't
 * fetched again if a test loads another scene. One frame has already run when a test receives the
 * fixture.
 */
#pragma once
// A headless "GamePlay_FreeDrive" scene as the garage's Continue would start it in mode 3, with a
// fresh in-memory store and a fixed random seed, plus the objects a free-drive test reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/freedrive/FreeDriveModeController.h"
#include "game/freedrive/LevelLayoutGenerator.h"
#include "game/freedrive/WorldOriginShift.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FreeDriveBuild.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/SaveKeys.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/ControlSettings.h"

struct FreeDrive {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    game::GameManager* gm = nullptr;
    game::FreeDriveModeController* fd = nullptr;

    // `beforeLoad` runs after the engine exists and before the scene loads (services, state).
    explicit FreeDrive(int car = -1, bool autopilot = false, const std::function<void(eng::Engine&)>& beforeLoad = {}) {
        // The process may inherit this variable from the shell, and the run must not depend on it.
        unsetenv("QH_CONTENT_DIR");
        eng::Prefs::OpenInMemory();
        eng::Random::Seed(42);
        game::InstallBuildList(engine.Scenes());
        if (beforeLoad) beforeLoad(engine);
        std::string error;
        // gtest's ASSERT macros can't be used in a constructor, so a failure here is recorded and
        // the setup goes on.
        EXPECT_TRUE(game::PrepareFreeDrive(car, autopilot, error)) << error;
        engine.Scenes().LoadNow("GamePlay_FreeDrive");
        gm = game::GameManager::Instance.Get();
        fd = game::FreeDriveModeController::Instance.Get();
        EXPECT_NE(gm, nullptr);
        EXPECT_NE(fd, nullptr);
        engine.Frame(1 / 60.f);
    }
    void Run(double seconds) { engine.RunFor(seconds); }
    // Player is read at each call, so this is the car of that moment, and it must be set.
    eng::GameObject& Car() { return *gm->Player; }
    eng::Vec3 CarPosition() { return Car().transform().Position(); }
    eng::Rigidbody* Body() { return game::PlayerCar::Body(); }
    eng::Scene& Scene() { return *gm->gameObject().GetScene(); }
    game::LevelLayoutGenerator& Generator() { return *Scene().FindObjectOfType<game::LevelLayoutGenerator>(); }
    game::WorldOriginShift& Shift() { return *Scene().FindObjectOfType<game::WorldOriginShift>(); }
    eng::Transform& Spawn() { return fd->playerSpawnPoint_FreeDrive->transform(); }
    // An unset reference counts as hidden, and so does an active object under an inactive parent.
    bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->ActiveInHierarchy(); }
    // The angles are in degrees. Both velocities are zeroed because the body would otherwise carry
    // its old motion away from the new place.
    void Teleport(const eng::Vec3& p, const eng::Vec3& euler = eng::Vec3(0)) {
        Car().transform().SetPosition(p);
        Car().transform().SetEulerAngles(euler);
        if (eng::Rigidbody* b = Body()) {
            b->SetVelocity(eng::Vec3(0));
            b->SetAngularVelocity(eng::Vec3(0));
        }
    }
};
