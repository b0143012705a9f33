#pragma once
// AudioModule: the engine module that runs sound for one engine. Create it after the engine:
//     eng::AudioModule audio(eng::AudioBackendKind::Null);
// Null: no device; voices advance with the frame's unscaled time and finish on time. Sdl: an SDL
// audio device whose callback mixes the voices (falls back to Null, with one log line, when no
// device opens). Either way play counts are recorded (AudioBackend::PlayCount).
#include "engine/systems/audio/AudioBackend.h"
#include "engine/scene/SceneContext.h"

namespace eng {

class AudioModule : public EngineModule {
public:
    explicit AudioModule(AudioBackendKind kind = AudioBackendKind::Null);
    AudioModule(SceneContext& engine, AudioBackendKind kind);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    static AudioModule* Current();
    AudioBackendKind Kind() const { return kind_; }

    void OnFrameEnd() override;

private:
    bool OpenSdl();
    void CloseSdl();

    SceneContext* engine_;
    AudioBackendKind kind_;
    AudioModule* previous_ = nullptr;
    unsigned device_ = 0;
};

}  // namespace eng
