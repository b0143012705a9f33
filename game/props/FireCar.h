#pragma once
// The launching start light: red, yellow and green come on `_startDelay` seconds apart, with a
// sound at each step; after green a last count of `_startDelay` + 0.2 s releases the player's car
// and (with `isFire`) pushes it forward by `_force` along its own z axis. It runs once per life.
#include "engine/scene/Component.h"
#include "game/props/StartLamps.h"

namespace eng {
struct AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace eng

namespace game {

class FireCar : public eng::Component {
public:
    const eng::AudioClip* clip = nullptr;
    const eng::AudioClip* clip2 = nullptr;
    const eng::AudioClip* clip1 = nullptr;
    const eng::AudioClip* watersp = nullptr;
    eng::Ref<eng::AudioSource> Aud;
    eng::Ref<eng::GameObject> Particle;
    float _startDelay = 1;
    float _force = 0;
    eng::Ref<eng::Rigidbody> rigid;
    StartLamps::List RedLight, YellowLight, GreenLight;
    bool isFire = true;

    void OnStart() override;

    static void Describe(eng::ClassInfo<FireCar>& c);

private:
    eng::Sequence AfterIntro();
    eng::Sequence _Red();
    eng::Sequence _Yellow();
    eng::Sequence _Green();
    eng::Sequence Fire();
    void _init();
};

}  // namespace game
