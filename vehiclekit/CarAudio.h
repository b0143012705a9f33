#pragma once
// The car's sounds, on the car's "All Audio Sources" object: the high engine (under throttle), the
// high engine off (lifting at revs), the idle, the nitro, the reversing beep, and a set of
// blow-off clips. Pitch and volume follow the engine speed and the throttle. EnableAll switches
// every source on or off at once (panels in front of the level mute the car this way).
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

namespace vk {

class CarController;

class CarAudio : public eng::Component {
public:
    eng::Ref<eng::AudioSource> highEngine, highEngineOff, idle, nitro, reversing;
    std::vector<eng::Ref<eng::AudioSource>> blowOffs;
    float minPitch = 0.55f, maxPitch = 1.75f;
    float volume = 0.8f;
    // The nitro's hiss is dense noise: at the engine's level it would fill the mix's headroom on
    // its own, leaving none for the landings, crashes and chimes on top.
    static constexpr float kNitroLevel = 0.5f;
    bool soundsOn = true;

    // Creates the sources as children of this object (for car builders).
    void CreateSources();
    void EnableAll(bool on);
    void OnEngineStart();
    bool NitroPlaying() const;
    void PlayNitro();
    void StopNitro();
    // One of the blow-off clips, picked at random.
    void PlayBlowOff();

    void OnCreate() override;
    void OnUpdate() override;

    static void Describe(eng::ClassInfo<CarAudio>& c);

private:
    CarController* Car() const;
    int lastUpShifts_ = 0;
};

}  // namespace vk
