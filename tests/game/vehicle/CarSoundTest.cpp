// The car's sounds: one switch for all of them, the nitro sound with the boost, a blow-off after it.
#include <gtest/gtest.h>

#include "engine/systems/audio/AudioBackend.h"
#include "engine/systems/audio/AudioModule.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/systems/input/Input.h"
#include "engine/systems/input/InputModule.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/StuntCarController.h"
#include "vehiclekit/CarAudio.h"

using namespace game;

using eng::AudioBackend;
using eng::DriveControl;

namespace {
// Puts a tagged car with a child holding its audio into the active scene. The null backend plays
// through no device, and the tests read its play counts instead.
struct CarSoundFixture : ::testing::Test {
    eng::Engine engine;
    eng::InputModule input;
    eng::AudioModule audioModule{eng::AudioBackendKind::Null};
    StuntCarController* car = nullptr;
    vk::CarAudio* audio = nullptr;
    void SetUp() override {
        // The counts are static and outlive a test, so they are cleared before anything here can
        // play.
        AudioBackend::ResetCounts();
        auto* scene = engine.Scenes().Active();
        auto* obj = scene->CreateObject("PlayerCar");
        obj->SetTag("Player");
        auto* sounds = scene->CreateObject("All Audio Sources", &obj->transform());
        audio = sounds->AddComponent<vk::CarAudio>();
        audio->CreateSources();
        car = obj->AddComponent<StuntCarController>();
    }
};
}  // namespace

TEST_F(CarSoundFixture, EnableDisableSoundSwitchesEverySource) {
    // Pointers to the audio component's own references, so both loops below look at the same five
    // sources.
    const eng::Ref<eng::AudioSource>* sources[] = {&audio->highEngine, &audio->highEngineOff, &audio->nitro,
                                                   &audio->reversing, &audio->idle};
    car->EnableDisableSound(false);
    for (auto* s : sources) EXPECT_FALSE((*s)->enabled()) << (*s)->gameObject().Name();
    car->EnableDisableSound(true);
    for (auto* s : sources) EXPECT_TRUE((*s)->enabled()) << (*s)->gameObject().Name();
}

// The steps build on one another: the play counts are cumulative, and the final check relies on
// the single nitro start from the first boost.
TEST_F(CarSoundFixture, NitroSoundRunsWithTheBoostAndABlowOffEndsIt) {
    engine.RunFor(0.5);
    EXPECT_GT(AudioBackend::PlayCount("idle"), 0) << "a running engine idles";
    eng::Input::SetDrive(DriveControl::Gas, true);
    eng::Input::SetDrive(DriveControl::Nitro, true);
    engine.RunFor(1.0);
    // The boost is held for a full second of frames, so a sound restarted every frame would count
    // far more than 1.
    EXPECT_EQ(AudioBackend::PlayCount("nitro"), 1) << "started once, at the start of the boost";
    EXPECT_TRUE(audio->NitroPlaying());
    // Counted just before the release, so a blow-off from earlier driving cannot pass for the one
    // expected here.
    const int blowOffs = AudioBackend::PlayCount("blowoff");
    eng::Input::SetDrive(DriveControl::Nitro, false);
    engine.RunFor(0.5);
    EXPECT_FALSE(audio->NitroPlaying());
    EXPECT_EQ(AudioBackend::PlayCount("blowoff"), blowOffs + 1);
    // Muted, a boost plays no nitro sound.
    car->EnableDisableSound(false);
    eng::Input::SetDrive(DriveControl::Nitro, true);
    engine.RunFor(0.5);
    // Still 1 from the first boost: the muted one added no play.
    EXPECT_EQ(AudioBackend::PlayCount("nitro"), 1);
}
