#pragma once
// DrivingSounds: the player's car's sounds of what happens to it — the landing thump, the crash,
// the scrape along a wall and the tyre squeal — on sources of their own under the car's "All
// Audio Sources" (so every mute of the car's sounds reaches them too), on the effects bus, and
// only while the store's "Sound" is 1. Sparks fly where a scrape rubs, sound or not. DrivingSoundCues decides; this component measures the car
// each physics step and plays what the cues say.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/vehicle/DrivingSoundCues.h"

namespace eng {
class AudioSource;
class GameObject;
class ParticleSystem;
}

namespace game {

class DrivingSounds : public eng::Component {
public:
    // Source volumes at full strength; together with the engine they stay inside the mix's
    // headroom (a test mixes the worst case).
    static constexpr float kLandVolume = 0.3f;
    static constexpr float kCrashVolume = 0.3f;
    static constexpr float kScrapeVolume = 0.2f;
    static constexpr float kSquealVolume = 0.15f;

    eng::Ref<eng::AudioSource> shots;   // thumps and crashes
    eng::Ref<eng::AudioSource> scrape;  // loop
    eng::Ref<eng::AudioSource> squeal;  // loop
    eng::Ref<eng::ParticleSystem> sparks;  // thrown where the body rubs the wall
    float sideReach = 0.35f;            // metres past the body's side that count as touching

    // Creates the sources under `parent` (the car's "All Audio Sources"), and the sparks.
    void CreateSources(eng::GameObject& parent);
    // Plays what one step's cues ask for (the sound setting and paused time are checked here).
    void Apply(const DrivingCues& cues);

    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Describe(eng::ClassInfo<DrivingSounds>& c);

private:
    bool TouchingWall(eng::Vec3& at) const;
    float LargestSlip() const;
    void Loop(eng::AudioSource* s, float level, float volume);

    DrivingSoundCues cues_;
    DrivingCues last_;
    eng::Vec3 wallAt_{0};
    bool havePos_ = false;
    float lastX_ = 0, lastY_ = 0, lastZ_ = 0;
};

}  // namespace game
