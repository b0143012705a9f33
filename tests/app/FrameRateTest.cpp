// The same input script plays the same drive at any frame rate: the car ends a minute of
// driving within a metre and two degrees of the same pose at 30, 60 and 144 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "app/StartScene.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/RunState.h"
#include "game/stunt/GameManager.h"

using namespace game;

namespace {

// A minute on level 1 as a player drives it: gas, lane changes both ways, a brake, nitro, and
// a couple of falls into the water with their respawns.
// The times are whole multiples of half a second, which every tested frame rate lands on.
const char* kDrive = R"(wait 1
press gas
wait 3
hold left 0.5
wait 1
hold right 0.5
wait 3
hold right 0.5
wait 1
hold left 0.5
wait 2
release gas
wait 1.5
press gas
wait 2
press brake
wait 1
release brake
wait 2
hold left 0.5
wait 0.5
hold right 0.5
wait 5
press nitro
wait 1
release nitro
wait 33
)";

struct Pose {
    eng::Vec3 position{0};
    float heading = 0;
    int checkpoints = 0;
    int lives = 0;
};

Pose DriveAt(int fps) {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audio(eng::AudioBackendKind::Null);
    eng::Prefs::OpenInMemory();
    eng::Random::Seed(3);
    eng::Time::SetTimeScale(1);
    app::Options options;
    options.level = 1;
    options.skipIntro = true;
    EXPECT_TRUE(app::StartScene(engine, options));
    app::Script script;
    std::string error;
    EXPECT_TRUE(app::ParseScript(kDrive, script, error)) << error;
    app::ScriptRunner runner(std::move(script), "drive.txt");
    app::HeadlessRunner::Drive(engine, runner, 1.0f / float(fps));
    EXPECT_EQ(runner.ExitCode(), 0) << runner.Message();
    Pose p;
    GameManager* gm = GameManager::Instance.Get();
    EXPECT_NE(gm, nullptr);
    if (!gm || !gm->Player) return p;
    const eng::Transform& t = gm->Player->transform();
    p.position = t.Position();
    p.heading = std::atan2(t.Forward().x, t.Forward().z) * eng::math::kRad2Deg;
    p.checkpoints = CurrentRun().level.CheckPoints;
    p.lives = gm->_chances;
    eng::Input::ReleaseAll();
    return p;
}

}  // namespace

TEST(FrameRate, TheSameScriptEndsInTheSamePoseAtAnyFrameRate) {
    const Pose at60 = DriveAt(60);
    EXPECT_GE(at60.checkpoints, 2) << "the drive gets somewhere";
    EXPECT_LT(at60.lives, 4) << "the drive loses the car too, so the respawn is part of it";
    for (int fps : {30, 144}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        const Pose p = DriveAt(fps);
        EXPECT_LT(glm::length(p.position - at60.position), 1.0f);
        EXPECT_LT(std::fabs(eng::math::DeltaAngle(p.heading, at60.heading)), 2.0f);
        EXPECT_EQ(p.checkpoints, at60.checkpoints);
        EXPECT_EQ(p.lives, at60.lives);
    }
}
