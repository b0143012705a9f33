/*
 * Turns the car's engine state into sound. CreateSources builds the child sources; after that
 * OnUpdate reads engine speed, pedals, direction and up-shift count from the parent car each frame
 * and sets the engine loops' volume and pitch, starting or stopping them as needed. The nitro
 * stands apart: it loops from PlayNitro until StopNitro. The enabled state of the sources and
 * soundsOn, both set by EnableAll, decide what may start.
 */
#include "vehiclekit/CarAudio.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "vehiclekit/CarController.h"

namespace vk {

namespace math = eng::math;

namespace {
// Starts at volume 0 with playOnAwake off, so a new source stays silent until a caller sets its
// level and plays it.
eng::AudioSource* MakeSource(eng::GameObject& parent, const char* name, const char* clip, bool loop,
                             float pitch = 1) {
    auto* obj = parent.GetScene()->CreateObject(name, &parent.transform());
    auto* src = obj->AddComponent<eng::AudioSource>();
    src->clip = eng::AudioLibrary::Get(clip);
    src->loop = loop;
    src->playOnAwake = false;
    src->volume = 0;
    src->pitch = pitch;
    return src;
}
void SetOn(const eng::Ref<eng::AudioSource>& s, bool on) {
    if (s) s->SetEnabled(on);
}
}  // namespace

void CarAudio::CreateSources() {
    auto& o = gameObject();
    highEngine = MakeSource(o, "HighEngine", "engine", true);
    highEngineOff = MakeSource(o, "HighEngineOff", "engine", true, 0.9f);
    idle = MakeSource(o, "Idle", "idle", true);
    nitro = MakeSource(o, "Nitro", "nitro", true);
    reversing = MakeSource(o, "Reversing", "reverse", true);
    const float pitches[] = {0.85f, 1.0f, 1.2f};
    for (int i = 0; i < 3; ++i) {
        auto* b = MakeSource(o, ("BlowOff" + std::to_string(i)).c_str(), "blowoff", false, pitches[i]);
        // OnUpdate never touches these sources, so they get their volume here and keep the pitch
        // that tells the three apart.
        b->volume = volume;
        blowOffs.emplace_back(b);
    }
}

CarController* CarAudio::Car() const { return gameObject().GetComponentInParent<CarController>(); }

void CarAudio::OnCreate() {
    // Takes the present count as the baseline, so shifts made earlier don't set off a blow-off on
    // the first update.
    if (auto* car = Car()) lastUpShifts_ = car->gearbox.UpShifts();
}

void CarAudio::EnableAll(bool on) {
    // The blow-off sources aren't switched below; PlayBlowOff checks this flag instead.
    soundsOn = on;
    SetOn(highEngine, on);
    SetOn(highEngineOff, on);
    SetOn(nitro, on);
    SetOn(reversing, on);
    SetOn(idle, on);
}

void CarAudio::OnEngineStart() {
    if (idle && idle->IsActiveAndEnabled() && !idle->IsPlaying()) idle->Play();
}

bool CarAudio::NitroPlaying() const { return nitro && nitro->IsPlaying(); }

void CarAudio::PlayNitro() {
    if (nitro && nitro->IsActiveAndEnabled()) {
        nitro->volume = volume * kNitroLevel;
        nitro->Play();
    }
}

void CarAudio::StopNitro() {
    if (nitro) nitro->Stop();
}

void CarAudio::PlayBlowOff() {
    if (blowOffs.empty() || !soundsOn) return;
    auto& b = blowOffs[eng::Random::Range(0, int(blowOffs.size()))];
    if (b && b->IsActiveAndEnabled()) b->Play();
}

void CarAudio::OnUpdate() {
    auto* car = Car();
    if (!car) return;
    const bool running = car->engineRunning;
    // 0 at idle, 1 at maxRpm; with 900 and 7000, 3950 rpm gives 0.5 and a default pitch of 1.15.
    // The floor of 1 avoids dividing by zero.
    const float t = math::Clamp01((car->EngineRpm() - car->idleRpm) / std::max(1.0f, car->maxRpm - car->idleRpm));
    // In reverse the brake pedal drives the car, so it counts as throttle too.
    const float throttle = std::max(car->inputs.gas, car->Direction() < 0 ? car->inputs.brake : 0.0f);
    const float pitch = math::Lerp(minPitch, maxPitch, t);
    auto loop = [&](const eng::Ref<eng::AudioSource>& s, float vol, float pitchScale) {
        if (!s || !s->IsActiveAndEnabled()) return;
        s->volume = vol * volume;
        s->pitch = pitch * pitchScale;
        const bool want = running && vol > 0.01f;
        if (want && !s->IsPlaying()) s->Play();
        else if (!want && s->IsPlaying()) s->Stop();
    };
    // The idle fades from full to 0.2 as revs rise, while the throttle shifts the high revs
    // between the next two loops.
    loop(idle, 1 - t * 0.8f, 1.0f);
    loop(highEngine, t * (0.3f + 0.7f * throttle), 1.0f);
    loop(highEngineOff, t * (1 - throttle) * 0.6f, 0.9f);
    if (reversing && reversing->IsActiveAndEnabled()) {
        const bool back = running && car->Direction() < 0 && car->ForwardSpeed() < -0.3f;
        reversing->volume = volume * 0.5f;
        if (back && !reversing->IsPlaying()) reversing->Play();
        else if (!back && reversing->IsPlaying()) reversing->Stop();
    }
    // A blow-off on every up-shift made under throttle.
    const int shifts = car->gearbox.UpShifts();
    if (shifts != lastUpShifts_) {
        if (throttle > 0.5f) PlayBlowOff();
        // Updated even when the throttle was too low, so a quiet shift isn't sounded later.
        lastUpShifts_ = shifts;
    }
}

void CarAudio::Describe(eng::ClassInfo<CarAudio>& c) {
    c.Field("soundsOn", &CarAudio::soundsOn);
    c.Field("volume", &CarAudio::volume);
    c.Property("nitroPlaying", [](const CarAudio& a) { return a.NitroPlaying(); });
}

}  // namespace vk
