#pragma once
// The car: four wheel colliders on a rigid body, driven by gas, brake, steer, handbrake and boost.
// An automatic gearbox (forward, neutral, reverse) and a torque curve turn the pedals into wheel
// torque; steering narrows with speed; downforce, an anti-roll bar and a steering helper keep the
// car planted and readable. The inputs come from the player (keyboard, gamepad, on-screen controls,
// scripts) unless another controller (a computer driver) writes them.
//
// The game extends the car by subclassing: the hooks below run at fixed points of each frame and
// physics step (see each hook).
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "vehiclekit/DriveInputs.h"
#include "vehiclekit/Gearbox.h"
#include "vehiclekit/Nitro.h"

namespace eng {
class Rigidbody;
class WheelCollider;
}

namespace vk {

class CarAudio;

enum class DriveWheels { Front = 0, Rear = 1, All = 2 };

class CarController : public eng::Component {
public:
    // --- Handling (scene data) ---
    float maxSpeed = 160;             // km/h; settable at run time
    float engineTorque = 360;         // peak engine torque, N·m
    float idleRpm = 900;
    float maxRpm = 7000;
    float peakTorqueRpm = 4200;
    float finalDrive = 3.4f;
    float brakeTorque = 2600;         // per wheel at full brake, N·m
    float handbrakeTorque = 5000;     // rear wheels
    float maxSteerAngle = 32;         // degrees at a standstill
    // Above walking pace the lock falls with speed so the front tyres ask for no more than about
    // `steerGrip` m/s² of cornering (plus the slip angle they need to grip at all): one key at
    // 100 km/h turns the car, it cannot spin it.
    float steerGrip = 7.5f;           // m/s² of cornering at full lock at speed
    float steerSlipAngle = 4.5f;      // degrees of lock over the geometric angle, for tyre slip
    float steerRate = 5;              // how fast the wheels follow the input, 1/s
    // Keys and touch buttons are on or off: the car eases their steering in and out, so a tap
    // changes lane and a hold turns. Analogue inputs (the stick, the steering wheel, a computer
    // driver) steer directly.
    float steerRampRate = 2.2f;       // 1/s: a held key reaches full lock in 1/steerRampRate s
    float steerReturnRate = 6;        // 1/s: a released key lets the wheel back this fast
    float downforce = 1.6f;           // N per (m/s)² of speed
    float antiRoll = 9000;            // N per metre of suspension difference
    float steerHelper = 0.35f;        // 0..1: turns the velocity along the heading on the ground
    float tractionHelper = 1.0f;      // 0..1: holds the drive torque to what the tyres carry
    float boostAcceleration = 5.0f;   // m/s² of nitro push at full boost
    // Glancing blows: a car that runs into a wall or rail at an angle is turned along it instead
    // of pinning its nose there (head-on hits, steeper than `wallGuideMaxAngle`, are left alone).
    float wallGuideRate = 2.5f;       // rad/s of yaw at most while turning along a wall
    float wallGuideMaxAngle = 70;     // degrees between heading and wall beyond which it is head-on
    DriveWheels drive = DriveWheels::Rear;
    bool useNitro = true;
    Gearbox gearbox;
    Nitro nitro;

    // --- Control flags ---
    bool canControl = true;           // may be controlled: false freezes the pedals at rest
    bool externalController = false;  // another controller (a computer driver) writes the inputs
    bool permanentGas = false;        // the gas stays fully pressed
    bool engineRunning = true;

    // --- Inputs of this frame ---
    DriveInputs inputs;

    // --- Wheels: 0 front left, 1 front right, 2 rear right, 3 rear left ---
    std::vector<eng::Ref<eng::WheelCollider>> wheels;

    // Readouts.
    float Speed() const { return speedKmh_; }            // km/h, unsigned
    float ForwardSpeed() const { return forwardSpeed_; }  // m/s along the car, signed
    float EngineRpm() const { return engineRpm_; }
    eng::Vec3 Velocity() const;
    eng::Rigidbody* Body() const;
    bool AnyWheelGrounded() const;
    bool AllWheelsGrounded() const;
    bool WheelGrounded(int index) const;
    int Direction() const { return int(gearbox.GetDirection()); }  // 1 forward, 0 neutral, -1 reverse
    // Boost in effect: the boost input while nitro is on and left, else 1.
    float EffectiveBoost() const;
    // The steering lock at the car's present speed, degrees: what steer 1 turns the wheels by.
    float SteerLock() const;
    // The steering input in effect after easing, -1..1, and the wheels' angle, degrees.
    float EasedSteer() const { return easedSteer_; }
    float SteerAngle() const { return steerAngle_; }

    // Operations.
    void StartEngine();
    void KillEngine();
    void SetEngine(bool on) { on ? StartEngine() : KillEngine(); }
    void SetMaxSpeed(float kmh) { maxSpeed = kmh; }
    // Switches every car sound (engine, engine off, nitro, reversing, idle) on or off.
    void EnableSounds(bool on);
    CarAudio* Audio() const;
    // Finds the wheel colliders (children named "FL", "FR", "RR", "RL" under "Wheels") and body.
    void FindParts();
    // Reports to the listeners of vk::Vehicles.
    void ReportGroundContact();
    void ReportAirborneFiveSeconds();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    static void Describe(eng::ClassInfo<CarController>& c);

protected:
    // After the player's own inputs are read (not when another controller drives the car).
    virtual void AfterPlayerInput() {}
    // While the car may be controlled, after the inputs are read: every frame, and again at the
    // start of every physics step (InFixedStep() tells which). Settings the steps read (drag)
    // belong in both; what integrates over time or moves the body belongs in the fixed step only.
    virtual void AfterControlStep() {}
    // Every physics step while the car uses nitro; the default drains and refills the reserve.
    virtual void NitroStep(float dt);
    // Inputs written by another component for this frame, read by the player input step.
    void ReadPlayerInput();
    // The player input step: the inputs read, then the game's additions (not while another
    // controller drives). Runs every frame and at the start of every physics step.
    void TakePlayerInput();
    // True while the input step and AfterControlStep run at the start of a physics step rather
    // than in a frame: what integrates over time or moves the body belongs there, so it acts once
    // per fixed step at any frame rate.
    bool InFixedStep() const { return inFixedStep_; }

private:
    void ApplyDrive(float dt);
    void ApplySteer(float dt);
    void ApplyAids(float dt);
    void GuideAlongWalls(float dt);
    void HoldWallLine(const eng::Vec3& fwd, float dt);
    void SwingOffWall(const eng::Vec3& fwd, const eng::Vec3& normal);
    bool Swinging(float dt);
    float EngineTorqueAt(float rpm) const;
    void UpdateReadouts();

    eng::Ref<eng::Rigidbody> body_;
    eng::Ref<CarAudio> audio_;
    float speedKmh_ = 0;
    float forwardSpeed_ = 0;
    float engineRpm_ = 900;
    float steerAngle_ = 0;
    float easedSteer_ = 0;
    bool inFixedStep_ = false;
    float wheelBase_ = 0;  // metres between the axles, measured from the wheels once
    eng::Vec3 wallLine_{0};  // the line of the wall last glanced off, on the ground plane
    float wallLineFor_ = 0;  // seconds the car is still kept from spinning past that line
    float wallTurn_ = 0;     // the way the glance turned the car: +1 or -1
    float pinnedFor_ = 0;    // seconds standing nose against an obstacle with the gas held
    float swingFor_ = 0;     // seconds left of a swing off it
    float swingWay_ = 0;     // +1 right, -1 left
    eng::Vec3 swingAway_{0}; // the way off the obstacle, on the ground plane
};

}  // namespace vk
