#include "vehiclekit/CarAudio.h"

#include "engine/scene/GameObject.h"

namespace vk {

void CarAudio::EnableAll(bool on) { soundsOn = on; }
void CarAudio::OnEngineStart() {}
bool CarAudio::NitroPlaying() const { return nitroPlaying_; }
void CarAudio::PlayNitro() { nitroPlaying_ = true; }
void CarAudio::StopNitro() { nitroPlaying_ = false; }
void CarAudio::PlayBlowOff() {}
int CarAudio::BlowOffCount() const { return 0; }
void CarAudio::OnUpdate() {}

}  // namespace vk
