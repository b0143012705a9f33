#pragma once
// The game's car: the vehicle package's car with the stunt feel added — the spin inside rotation
// zones, the airborne timer and its reports, drag that changes between ground and air and with the
// handbrake, the boost key and anti-roll-back, the nitro effects with the camera's field of view or
// distance, the top speed by game mode, and the camera-shake amount. Player and computer cars
// carry it alike; the effects on the shared camera and level objects come from the player's car.
#include "engine/systems/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"

namespace game {

class StuntCarController : public vk::CarController {
public:
    bool isRotate = false;
    eng::Ref<eng::GameObject> BoostEffect;
    eng::Ref<eng::GameObject> UseNitroObj;
    eng::Ref<eng::ParticleSystem> LandingDust;  // a puff under the car on a hard landing
    bool IsAutoControl = false;
    // The frame time the anti-roll-back speed is scaled by: RequireSpeed / SmoothFactor x this.
    static constexpr float kNominalFrameTime = 1.0f / 60.0f;
    float RequireSpeed = 10;
    float SmoothFactor = 1;
    float m_InitSpeed = 0;
    float m_rotateSpeed = 40;
    float m_maxRotateSpeed = 200;
    bool isRight = false, isForward = false, isUp = false;
    float timeofCarToStayinAir = 0;
    bool increaseCamDis = false, decreaseCamDis = false;

    // The player's car, when it is one of these.
    static StuntCarController* Player();

    void EnableDisableSound(bool on);
    void DisableNitro();
    // The car's own top speed, which the careers keep.
    float OwnMaxSpeed() const { return ownMaxSpeed_; }
    bool IsPlayerCar() const { return gameObject().CompareTag("Player"); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    static void Describe(eng::ClassInfo<StuntCarController>& c);

protected:
    void AfterPlayerInput() override;
    void AfterControlStep() override;
    void NitroStep(float dt) override;

private:
    void StuntStep(float dt, bool fixedStep);
    void TopSpeedStep();
    void RaceCameraStep(float dt);
    void ShowBoost(bool show);
    eng::Sequence HideNitroHint();

    float ownMaxSpeed_ = 0;
    bool nitroSound_ = false;  // the nitro sound is on: a boost has begun and not yet ended
};

}  // namespace game
