#pragma once
// The car's sounds: high engine, high engine off (lift-off), nitro, reversing, idle, and a set of
// blow-off clips. Pitch and volume follow the engine; EnableAll switches every source at once.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vk {

class CarController;

class CarAudio : public eng::Component {
public:
    float minPitch = 0.6f, maxPitch = 1.8f;
    float volume = 0.7f;
    bool soundsOn = true;

    void EnableAll(bool on);
    void OnEngineStart();
    // The nitro sound (playing while the boost is on).
    bool NitroPlaying() const;
    void PlayNitro();
    void StopNitro();
    // One of the blow-off clips, picked at random.
    void PlayBlowOff();
    int BlowOffCount() const;

    void OnUpdate() override;

    static void Describe(eng::ClassInfo<CarAudio>& c) { c.Field("soundsOn", &CarAudio::soundsOn); }

private:
    bool nitroPlaying_ = false;
};

}  // namespace vk
