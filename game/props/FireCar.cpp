#include "game/props/FireCar.h"

#include "engine/systems/audio/AudioClipCodec.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/MeshRenderer.h"
#include "game/props/CarCarrier.h"
#include "game/props/PropTargets.h"

namespace game {

namespace {
// The last beat between the final count and the launch.
constexpr float kLaunchBeat = 0.2f;
}  // namespace

void FireCar::OnStart() {
    if (Aud) Aud->volume = PropTargets::InterfaceVolume();
    StartSequence(AfterIntro());
}

// The count starts when the player is handed the car: a light that counted through the level's
// intro would launch a car the player never saw start.
eng::Sequence FireCar::AfterIntro() {
    while (PropTargets::IntroRunning()) co_await eng::NextFrame();
    StartSequence(_Red());
}

eng::Sequence FireCar::_Red() {
    co_await eng::Wait(_startDelay);
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Red(RedLight);
    StartSequence(_Yellow());
}

eng::Sequence FireCar::_Yellow() {
    co_await eng::Wait(_startDelay);
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Yellow(RedLight, YellowLight);
    StartSequence(_Green());
}

eng::Sequence FireCar::_Green() {
    co_await eng::Wait(_startDelay);
    StartLamps::Play(Aud.Get(), clip);
    StartLamps::Green(YellowLight, GreenLight);
    // The last count runs as its own sequence, so the particles and the watersp sound come with
    // green, not with the launch.
    StartSequence(Fire());
    if (Particle) Particle->SetActive(true);
    StartLamps::Play(Aud.Get(), watersp);
}

eng::Sequence FireCar::Fire() {
    StartLamps::Play(Aud.Get(), clip2);
    co_await eng::Wait(_startDelay);
    StartLamps::Play(Aud.Get(), clip1);
    co_await eng::Wait(kLaunchBeat);
    _init();
}

// Releases the car to the physics world and pushes it along its own forward axis.
void FireCar::_init() {
    // Looked up only now, so the push goes to the car that is current at launch. With isFire off
    // the force is 0, which still frees the body and turns gravity on.
    rigid = PropTargets::PlayerBody();
    if (rigid) CarCarrier::Launch(*rigid, isFire ? _force : 0);
}

void FireCar::Describe(eng::ClassInfo<FireCar>& c) {
    c.Field("clip", &FireCar::clip)
        .Field("clip2", &FireCar::clip2)
        .Field("clip1", &FireCar::clip1)
        .Field("watersp", &FireCar::watersp)
        .Field("Particle", &FireCar::Particle)
        .Field("_startDelay", &FireCar::_startDelay)
        .Field("_force", &FireCar::_force)
        .Field("isFire", &FireCar::isFire);
}

}  // namespace game
