#include "game/vehicle/StuntCarController.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "game/state/RunState.h"
#include "game/vehicle/CameraShake.h"
#include "game/vehicle/CarLevel.h"
#include "vehiclekit/CarAudio.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/MobileControls.h"
#include "vehiclekit/Vehicles.h"

#include "engine/systems/physics/Rigidbody.h"

namespace game {

namespace math = eng::math;
using eng::Vec3;

namespace {
constexpr float kHardLandingAirtime = 0.6f;  // seconds in the air that make a landing hard
// What the car reads from the running level: the game mode, whether the level is being played
// (no level, as on the test track, counts as played) and the level's shared boost effect.
int Mode() { return CurrentRun().menu.CurrentMode; }
bool LevelIsPlaying() {
    const CarLevel* level = CarLevel::current.Get();
    return !level || level->LevelIsPlaying();
}
eng::GameObject* LevelBoostEffect() {
    const CarLevel* level = CarLevel::current.Get();
    return level ? level->LevelBoostEffect() : nullptr;
}
void ReportInAir(bool grounded) {
    if (CarLevel* level = CarLevel::current.Get()) level->CarGrounded(grounded);
}
}  // namespace

StuntCarController* StuntCarController::Player() {
    return dynamic_cast<StuntCarController*>(vk::Vehicles::ActivePlayer());
}

void StuntCarController::OnCreate() {
    vk::CarController::OnCreate();
    ownMaxSpeed_ = maxSpeed;
}

void StuntCarController::OnUpdate() {
    vk::CarController::OnUpdate();
    if (IsPlayerCar() && Mode() == 2) RaceCameraStep(eng::Time::DeltaTime());
}

void StuntCarController::OnCollisionEnter(const eng::Collision&) { isRotate = false; }

void StuntCarController::EnableDisableSound(bool on) { EnableSounds(on); }

void StuntCarController::DisableNitro() { StartSequence(HideNitroHint()); }

eng::Sequence StuntCarController::HideNitroHint() {
    co_await eng::Wait(3.0f);
    if (UseNitroObj) UseNitroObj->SetActive(false);
}

// Input-step additions: the boost key, anti-roll-back, permanent gas, then the top speed that the
// on-screen controls set.
void StuntCarController::AfterPlayerInput() {
    const bool boostKey = eng::Input::GetDrive(eng::DriveControl::Nitro);
    inputs.boost = (boostKey && !IsAutoControl) ? 2.5f : 1.0f;
    // Gas zones and finish lines take the throttle over.
    if (IsAutoControl) {
        inputs.gas = 1;
        inputs.brake = 0;
    }
    if (gearbox.GetDirection() != vk::Gearbox::Direction::Reverse) {
        const float forward = ForwardSpeed();
        if (inputs.gas > 0 && forward < -0.1f) {
            inputs.handbrake = 1;
            // Scaled by the nominal frame time of 1/60 s, not the frame's own: a velocity that
            // scaled with the frame time would stop the roll-back differently at each frame rate.
            // At 60 frames a second the two agree. Along the car's own heading: a world-north
            // creep is backward for a car facing south, which then rolls back every frame and
            // never drives off.
            if (auto* body = Body(); body && SmoothFactor != 0)
                body->SetVelocity(transform().Forward() * (RequireSpeed / SmoothFactor * kNominalFrameTime));
        }
        if (inputs.brake > 0 && forward > 5) inputs.handbrake = 1;
    }
    if (permanentGas) inputs.gas = 1;
    TopSpeedStep();
}

void StuntCarController::TopSpeedStep() {
    if (auto* touch = vk::MobileControls::Active()) {
        const float buttonBoost = touch->Values().boost;  // nitro button value × 2.5, in 1..2.5
        if (buttonBoost > inputs.boost) inputs.boost = buttonBoost;
    }
    if (inputs.boost > 1) inputs.gas = std::max(inputs.gas, 0.99f);
    if (inputs.brake > 0) inputs.boost = 1;
    const bool boosting = inputs.boost >= 2;
    switch (Mode()) {
    case 2: maxSpeed = boosting ? 130.0f : 110.0f; break;
    case 3: maxSpeed = boosting ? 180.0f : 150.0f; break;
    default: maxSpeed = ownMaxSpeed_; break;
    }
}

void StuntCarController::AfterControlStep() { StuntStep(eng::Time::DeltaTime(), InFixedStep()); }

// Runs every frame and at every physics step: the drags are set in both (the steps read them),
// the spin turns the body on the fixed step only, the airborne timer, its reports and the shake
// go by frames.
void StuntCarController::StuntStep(float dt, bool fixedStep) {
    // 1. Spin inside a rotation zone, at a rate that keeps rising toward its maximum.
    if (isRotate && fixedStep) {
        m_InitSpeed = math::MoveTowards(m_InitSpeed, m_maxRotateSpeed, dt * m_rotateSpeed);
        const float deg = m_InitSpeed * dt;
        if (isRight) transform().Rotate({deg, 0, 0});
        else if (isForward) transform().Rotate({0, 0, deg});
        else if (isUp) transform().Rotate({0, deg, 0});
    }
    auto* body = Body();
    auto setDrag = [&](float d) {
        if (body) body->SetDrag(d);
    };
    auto setAngularDrag = [&](float d) {
        if (body) body->SetAngularDrag(d);
    };
    const bool grounded = AnyWheelGrounded();
    // 2. Handbrake drag.
    float drag = 0.01f;
    if (inputs.handbrake != 0) {
        if (grounded) {
            drag = 3;
            inputs.handbrake = 1;
        } else {
            inputs.handbrake = 0;
        }
    }
    setDrag(drag);
    // The camera shakes with the player's car only; computer cars leave it alone.
    auto* shake = IsPlayerCar() ? CameraShake::instance.Get() : nullptr;
    if (!grounded) {
        // 3. In the air.
        if (fixedStep) {
            setAngularDrag(0.7f);
            setDrag(0.01f);
            return;
        }
        timeofCarToStayinAir += dt;
        if (timeofCarToStayinAir >= 5 && IsPlayerCar()) {
            ReportInAir(false);
            ReportAirborneFiveSeconds();
            timeofCarToStayinAir = 0;
        }
        if (shake) shake->ShakeAmount = 0;
        setAngularDrag(0.7f);
        setDrag(0.01f);
        return;
    }
    // 4. On the ground. A landing after a real flight kicks the camera, harder the longer it flew.
    if (!fixedStep && timeofCarToStayinAir > kHardLandingAirtime) {
        if (shake) shake->Kick(std::min(1.0f, 0.35f + 0.4f * timeofCarToStayinAir));
        if (LandingDust) LandingDust->Emit(int(std::min(40.0f, 14 + 12 * timeofCarToStayinAir)));
    }
    if (!fixedStep) timeofCarToStayinAir = 0;
    if (IsPlayerCar() && !fixedStep) {
        ReportInAir(true);
        ReportGroundContact();
    }
    isRotate = false;
    setAngularDrag(0.1f);
    if (inputs.gas > 0 || inputs.brake > 0) {
        if (!(inputs.handbrake > 0)) setDrag(0.01f);
    } else {
        setDrag(0.5f);
    }
    if (shake && !fixedStep) shake->ShakeAmount = std::max(Speed() * 0.00025f, 0.0f);
}

void StuntCarController::ShowBoost(bool show) {
    if (BoostEffect) BoostEffect->SetActive(show);
    if (IsPlayerCar())
        if (auto* shared = LevelBoostEffect()) shared->SetActive(show);
}

void StuntCarController::NitroStep(float dt) {
    auto* audio = Audio();
    auto* cam = IsPlayerCar() ? vk::Vehicles::ActiveCamera() : nullptr;
    const int mode = Mode();
    const bool boosting = inputs.boost > 1.5f && inputs.gas >= 0.8f && !nitro.Empty();
    if (boosting) {
        nitro.Use(dt);
        if (LevelIsPlaying()) {
            if (UseNitroObj) UseNitroObj->SetActive(false);
            ShowBoost(true);
        } else {
            ShowBoost(false);
        }
        if (!nitroSound_) {
            if (mode == 2) {
                increaseCamDis = true;
                decreaseCamDis = false;
            } else if (cam) {
                cam->maxFov = 140;
            }
            nitroSound_ = true;
            if (audio) audio->PlayNitro();
        }
        return;
    }
    ShowBoost(false);
    nitro.Rest(dt);
    if (nitroSound_) {
        nitroSound_ = false;
        if (audio) audio->StopNitro();
        if (mode == 2) {
            increaseCamDis = false;
            decreaseCamDis = true;
        } else if (cam) {
            cam->maxFov = math::Lerp(cam->minFov, cam->maxFov, std::fabs(Speed()) / 120.0f);
        }
        if (audio) audio->PlayBlowOff();
    }
}

void StuntCarController::RaceCameraStep(float dt) {
    auto* cam = vk::Vehicles::ActiveCamera();
    if (!cam) return;
    float& d = cam->distance;
    if (d < 10 && increaseCamDis) d += d * dt * 0.25f;
    else if (d > 7 && decreaseCamDis) d -= d * dt * 0.25f;
}

void StuntCarController::Describe(eng::ClassInfo<StuntCarController>& c) {
    c.Base<vk::CarController>();
    c.Field("isRotate", &StuntCarController::isRotate);
    c.Field("BoostEffect", &StuntCarController::BoostEffect);
    c.Field("UseNitroObj", &StuntCarController::UseNitroObj);
    c.Field("IsAutoControl", &StuntCarController::IsAutoControl);
    c.Field("RequireSpeed", &StuntCarController::RequireSpeed);
    c.Field("SmoothFactor", &StuntCarController::SmoothFactor);
    c.Field("m_InitSpeed", &StuntCarController::m_InitSpeed);
    c.Field("m_rotateSpeed", &StuntCarController::m_rotateSpeed);
    c.Field("m_maxRotateSpeed", &StuntCarController::m_maxRotateSpeed);
    c.Field("isRight", &StuntCarController::isRight);
    c.Field("isForward", &StuntCarController::isForward);
    c.Field("isUp", &StuntCarController::isUp);
    c.Field("timeofCarToStayinAir", &StuntCarController::timeofCarToStayinAir);
    c.Field("increaseCamDis", &StuntCarController::increaseCamDis);
    c.Field("decreaseCamDis", &StuntCarController::decreaseCamDis);
    c.Method("DisableNitro", &StuntCarController::DisableNitro);
}

}  // namespace game
