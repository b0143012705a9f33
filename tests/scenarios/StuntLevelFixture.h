#pragma once
// A headless "GamePlay" scene on one level, as the menu would start it, with a fresh in-memory
// store. Helpers move the player's car the way a test needs (into a trigger, over the water).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/systems/storage/Prefs.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/scenes/GamePlayLaunch.h"
#include "game/vehicle/CrossSceneState.h"
#include "game/state/RunState.h"
#include "game/stunt/Boundary.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"
#include "vehiclekit/ControlSettings.h"

struct StuntLevel {
    game::CrossSceneState::Guard crossScene;  // first: it outlives the engine
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio{eng::AudioBackendKind::Null};
    game::GameManager* gm = nullptr;

    // Levels start without their intro unless `intro` asks for it.
    explicit StuntLevel(int level = 0, const char* contentDir = nullptr, std::function<void()> beforeLoad = {},
                        bool intro = false, bool autopilot = false) {
        if (contentDir) setenv("QH_CONTENT_DIR", contentDir, 1);
        else unsetenv("QH_CONTENT_DIR");
        eng::Prefs::OpenInMemory();
        if (beforeLoad) beforeLoad();
        eng::Random::Seed(42);
        game::InstallBuildList(engine.Scenes());
        std::string error;
        EXPECT_TRUE(game::PrepareGamePlay(level, -1, autopilot, error)) << error;
        game::CurrentRun().launch.gamePlay.skipIntro = !intro;
        engine.Scenes().LoadNow("GamePlay");
        gm = game::GameManager::Instance.Get();
        EXPECT_NE(gm, nullptr);
        engine.Frame(1 / 60.f);
    }
    ~StuntLevel() { unsetenv("QH_CONTENT_DIR"); }

    void Run(double seconds) { engine.RunFor(seconds); }
    // Runs frame by frame until `pred` holds or `limit` seconds pass; true when it held.
    template <class P> bool RunUntil(P pred, double limit) {
        for (double t = 0; t < limit; t += 1 / 60.0) {
            if (pred()) return true;
            engine.Frame(1 / 60.f);
        }
        return pred();
    }

    eng::GameObject& Car() { return *gm->Player; }
    eng::Vec3 CarPosition() { return Car().transform().Position(); }
    // Puts the car somewhere, at rest.
    void Teleport(const eng::Vec3& p, const eng::Vec3& euler = eng::Vec3(0)) {
        Car().transform().SetPosition(p);
        Car().transform().SetEulerAngles(euler);
        if (eng::Rigidbody* b = game::PlayerCar::Body()) {
            b->SetVelocity(eng::Vec3(0));
            b->SetAngularVelocity(eng::Vec3(0));
        }
    }
    float WaterY() { return gm->Water->transform().Position().y; }
    // Drops the car into the water, far off the course.
    void DropInWater() { Teleport({300, WaterY() - 0.5f, 300}); }
    // The world pose of the first object whose name starts with `prefix` in the level.
    eng::GameObject* LevelObject(const std::string& name, int nth = 0) {
        for (eng::Transform* t : gm->currentLevelObject->transform().Children())
            if (t->gameObject().Name() == name && nth-- == 0) return &t->gameObject();
        return nullptr;
    }
    bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->ActiveInHierarchy(); }
};
