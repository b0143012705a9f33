/*
 * Measures the car each physics step, has the cues judge the sample and turns the result into
 * sound and sparks. Landings and crashes play within the step itself, so a later step in the same
 * frame cannot overwrite them. Scrape and squeal levels wait in last_ for OnUpdate, which sets the
 * loops and moves the sparks to the wall point the step found. Sources and sparks that are not set
 * are skipped.
 */
#include "game/vehicle/DrivingSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/physics/WheelCollider.h"
#include "engine/systems/render/ParticleSystem.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"
#include "vehiclekit/CarController.h"

namespace game {

namespace {
eng::AudioSource* MakeSource(eng::GameObject& parent, const char* name, const char* clip, bool loop) {
    auto* obj = parent.GetScene()->CreateObject(name, &parent.transform());
    auto* src = obj->AddComponent<eng::AudioSource>();
    src->clip = eng::AudioLibrary::Get(clip);
    src->loop = loop;
    src->playOnAwake = false;
    src->volume = 0;
    return src;
}

bool SoundOn() { return eng::Prefs::GetInt(SaveKeys::Sound) == 1; }

// A jump further than the car could drive in a step is a respawn or a reset, not a hit.
constexpr float kTeleportSlack = 4.0f;
}  // namespace

void DrivingSounds::CreateSources(eng::GameObject& parent) {
    shots = MakeSource(parent, "Impacts", "land", false);
    scrape = MakeSource(parent, "Scrape", "scrape", true);
    squeal = MakeSource(parent, "Squeal", "squeal", true);
    auto* ps = gameObject().GetScene()->CreateObject("ScrapeSparks", &transform())->AddComponent<eng::ParticleSystem>();
    ps->startColor = {1.0f, 0.75f, 0.25f, 1};
    ps->startSpeed = 4;
    ps->gravityModifier = 1;
    ps->startSize = 0.12f;
    ps->startLifetime = 0.35f;
    ps->rateOverTime = 70;
    ps->coneAngle = 50;
    ps->playOnAwake = false;
    ps->SetEmission(false);
    sparks = ps;
}

// Casts up to six level rays across the car, from three places along its length to either side,
// and stops at the first that meets a wall; `at` is written only then. The sideways offset of
// wheels[1] serves as half the car's width, so with a wheel 0.8 m out and the default reach a ray
// is 1.15 m long.
bool DrivingSounds::TouchingWall(eng::Vec3& at) const {
    auto* car = GetComponent<vk::CarController>();
    if (!car || car->wheels.size() < 2 || !car->wheels[1]) return false;
    eng::Vec3 right = transform().Right();
    right.y = 0;
    // Rolled more than 60 degrees onto its side, the car has too little level sideways direction
    // left to cast along, and normalizing a vector near zero would give a meaningless one.
    if (glm::length(right) < 0.5f) return false;
    right = glm::normalize(right);
    const float half = std::fabs(car->wheels[1]->transform().LocalPosition().x);
    const eng::Vec3 mid = transform().Position() + transform().Up() * 0.5f;
    const eng::Vec3 fwd = transform().Forward();
    for (float side : {-1.0f, 1.0f})
        for (float along : {-1.0f, 0.0f, 1.0f}) {
            eng::RaycastHit hit;
            const eng::Vec3 from = mid + fwd * along;
            if (!eng::Physics::Raycast(from, right * side, hit, half + sideReach)) continue;
            if (std::fabs(hit.normal.y) > 0.5f) continue;  // a slope, not a wall
            // The rays start inside the car, so its own colliders can answer them.
            if (hit.collider && &hit.collider->RootObject() == &gameObject()) continue;
            if (hit.collider && hit.collider->IsTrigger()) continue;
            at = hit.point;
            return true;
        }
    return false;
}

// Forward slip counts for 0.6 of its value, so wheelspin of 1.0 weighs as much as a sideways slide
// of 0.6. Wheels off the ground add nothing.
float DrivingSounds::LargestSlip() const {
    auto* car = GetComponent<vk::CarController>();
    float slip = 0;
    if (!car) return 0;
    for (auto& w : car->wheels) {
        eng::WheelHit hit;
        if (w && w->GetGroundHit(hit))
            slip = std::max({slip, std::fabs(hit.sidewaysSlip), std::fabs(hit.forwardSlip) * 0.6f});
    }
    return slip;
}

void DrivingSounds::OnPhysicsStep() {
    auto* car = GetComponent<vk::CarController>();
    if (!car) return;
    const eng::Vec3 p = transform().Position();
    const eng::Vec3 v = car->Velocity();
    const float ground = std::sqrt(v.x * v.x + v.z * v.z);
    const float dt = eng::Time::DeltaTime();
    if (havePos_) {
        const float moved = std::sqrt((p.x - lastX_) * (p.x - lastX_) + (p.y - lastY_) * (p.y - lastY_) +
                                      (p.z - lastZ_) * (p.z - lastZ_));
        // Reset comes before Step, so the speed after a respawn is not compared with the speed
        // before it. At 50 m/s and a 0.02 s step the car may move 1 + 4 = 5 m before this counts
        // as a jump.
        if (moved > glm::length(v) * dt + kTeleportSlack) cues_.Reset();
    }
    havePos_ = true;
    lastX_ = p.x, lastY_ = p.y, lastZ_ = p.z;

    DrivingSample s;
    s.dt = dt;
    s.grounded = car->AnyWheelGrounded();
    s.verticalSpeed = v.y;
    s.horizontalSpeed = ground;
    // Up to the speed at which Step lets anything scrape, the rays are not cast at all.
    s.touchingWall = ground > DrivingSoundCues::kMinMovingSpeed && TouchingWall(wallAt_);
    s.slip = s.grounded ? LargestSlip() : 0.0f;
    const DrivingCues c = cues_.Step(s);
    // One-shots play at once; the loops keep the step's level until the next frame sets them.
    DrivingCues shot = c;
    shot.scrape = shot.squeal = 0;
    if (shot.landing > 0 || shot.crash > 0) Apply(shot);
    last_.scrape = c.scrape;
    last_.squeal = c.squeal;
}

void DrivingSounds::OnUpdate() {
    Apply(last_);
    if (eng::ParticleSystem* ps = sparks.Get()) {
        // A scrape level above 0 means the last step found a wall, so wallAt_ belongs to that
        // step.
        const bool on = last_.scrape > 0 && eng::Time::TimeScale() > 0;
        if (on) ps->transform().SetPosition(wallAt_);
        if (on && !ps->IsPlaying()) ps->Play();
        ps->SetEmission(on);
    }
}

// Takes the current level again and again, and starts or stops the clip only when its state has to
// change, so a running loop is not restarted. Pitch climbs from 0.85 to 1.15 with the level.
void DrivingSounds::Loop(eng::AudioSource* s, float level, float volume) {
    if (!s || !s->IsActiveAndEnabled()) return;
    const bool want = level > 0 && SoundOn() && eng::Time::TimeScale() > 0;
    s->volume = want ? volume * level : 0.0f;
    s->pitch = 0.85f + 0.3f * level;
    if (want && !s->IsPlaying()) s->Play();
    else if (!want && s->IsPlaying()) s->Stop();
}

void DrivingSounds::Apply(const DrivingCues& c) {
    if ((c.landing > 0 || c.crash > 0) && SoundOn() && shots && shots->IsActiveAndEnabled()) {
        // MakeSource left this source at volume 0; the strength of each shot goes into PlayOneShot
        // instead.
        shots->volume = 1;
        shots->pitch = 1;
        if (c.landing > 0) shots->PlayOneShot(eng::AudioLibrary::Get("land"), kLandVolume * c.landing);
        if (c.crash > 0) shots->PlayOneShot(eng::AudioLibrary::Get("crash"), kCrashVolume * c.crash);
    }
    Loop(scrape.Get(), c.scrape, kScrapeVolume);
    Loop(squeal.Get(), c.squeal, kSquealVolume);
}

void DrivingSounds::OnDisable() {
    if (sparks) sparks->SetEmission(false);
    if (scrape) scrape->Stop();
    if (squeal) squeal->Stop();
    // Without this, the first frame after enabling again could bring back the old scrape or
    // squeal.
    last_ = {};
}

void DrivingSounds::Describe(eng::ClassInfo<DrivingSounds>& c) {
    c.Field("sideReach", &DrivingSounds::sideReach);
    c.Property("airtime", [](const DrivingSounds& d) { return d.cues_.Airtime(); });
}

}  // namespace game
