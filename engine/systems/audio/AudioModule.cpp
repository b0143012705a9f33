/*
 * Ties the shared mixer to one engine and records which module is current. Modules nest: a new one
 * remembers its predecessor and puts it back when destroyed. Destruction silences every voice in
 * the mixer, whoever started it.
 */
#include "engine/systems/audio/AudioModule.h"

#include "engine/systems/audio/AudioMixer.h"

namespace eng {

namespace {
AudioModule* g_current = nullptr;
}

AudioModule::AudioModule(AudioBackendKind kind) : AudioModule(SceneContext::Current(), kind) {}

AudioModule::AudioModule(SceneContext& engine, AudioBackendKind kind) : engine_(&engine), kind_(kind) {
    if (kind_ == AudioBackendKind::Sdl && !OpenSdl()) kind_ = AudioBackendKind::Null;
    engine_->AddModule(this);
    previous_ = g_current;
    g_current = this;
}

AudioModule::~AudioModule() {
    if (kind_ == AudioBackendKind::Sdl) CloseSdl();
    AudioMixer::Instance().StopAll();
    if (g_current == this) g_current = previous_;
    // The engine may already be gone or replaced, so its pointer is compared with the current one
    // before it is used.
    if (SceneContext::HasCurrent() && &SceneContext::Current() == engine_) engine_->RemoveModule(this);
}

AudioModule* AudioModule::Current() { return g_current; }

void AudioModule::OnFrameEnd() {
    // With a device, mixing moves the voices; advancing them here too would make them run fast.
    if (kind_ == AudioBackendKind::Null)
        AudioMixer::Instance().Advance(engine_->GetClock().UnscaledDeltaTime());
}

int AudioBackend::PlayCount(const std::string& clip) {
    return AudioMixer::Instance().PlayCount(clip);
}
int AudioBackend::TotalPlays() { return AudioMixer::Instance().TotalPlays(); }
void AudioBackend::ResetCounts() { AudioMixer::Instance().ResetCounts(); }
AudioBackendKind AudioBackend::Current() {
    return g_current ? g_current->Kind() : AudioBackendKind::Null;
}

}  // namespace eng
