#pragma once
// A carrier with a start light: when it first runs it matches its audio to the interface sounds
// and attaches the player's car to `Parent`. Its animation's events step the lamps (`_Red`,
// `_Yellow`, `_Green`, each with `clip`), switch the water collider `Watercol`, and release the car.
#include "engine/scene/Component.h"
#include "game/props/StartLamps.h"

namespace eng {
struct AudioClip;
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

class Animation05 : public eng::Component {
public:
    eng::Ref<eng::GameObject> Parent;
    eng::Ref<eng::Collider> Watercol;
    const eng::AudioClip* clip = nullptr;
    eng::Ref<eng::AudioSource> Aud;
    StartLamps::List RedLight, YellowLight, GreenLight;

    void OnStart() override;
    void SetParentNull();
    void setWaterColT();
    void setWaterColF();
    void _Red();
    void _Yellow();
    void _Green();

    static void Describe(eng::ClassInfo<Animation05>& c);
};

}  // namespace game
