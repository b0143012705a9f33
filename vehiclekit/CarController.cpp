/*
 * Gathers the driver's inputs and handles the engine switch, nitro use and listener reports. A
 * frame runs TakePlayerInput, AfterControlStep and UpdateReadouts in that order, and the physics
 * step repeats them before it applies steering and torque. They share `inputs`: the player step
 * replaces it whole, an external controller writes it instead, and a car without `canControl` has
 * it cleared.
 */
#include "vehiclekit/CarController.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarAudio.h"
#include "vehiclekit/MobileControls.h"
#include "vehiclekit/VehicleEvents.h"
#include "vehiclekit/Vehicles.h"

namespace vk {

using eng::DriveControl;
using eng::Input;
namespace math = eng::math;

void CarController::OnCreate() { FindParts(); }

void CarController::OnEnable() { Vehicles::Register(this); }
void CarController::OnDisable() { Vehicles::Unregister(this); }

void CarController::StartEngine() {
    engineRunning = true;
    if (auto* a = Audio()) a->OnEngineStart();
}

void CarController::KillEngine() {
    engineRunning = false;
    gearbox.Reset();
}

void CarController::EnableSounds(bool on) {
    if (auto* a = Audio()) a->EnableAll(on);
}

CarAudio* CarController::Audio() const {
    // Looked up on first use and kept; while none is found, each call searches again. The cast
    // lets a const getter fill the cache.
    if (!audio_) const_cast<CarController*>(this)->audio_ = gameObject().GetComponentInChildren<CarAudio>(true);
    return audio_.Get();
}

float CarController::EffectiveBoost() const {
    if (!useNitro || nitro.Empty()) return 1;
    // Never below 1, so ApplyDrive can scale its push by boost - 1: an input of 2.5 gives 1.5 /
    // 1.5, the full `boostAcceleration`.
    return std::max(1.0f, inputs.boost);
}

void CarController::ReadPlayerInput() {
    DriveInputs in;
    in.gas = Input::DriveValue(DriveControl::Gas);
    in.brake = Input::DriveValue(DriveControl::Brake);
    in.handbrake = Input::DriveValue(DriveControl::Handbrake);
    float steer = Input::DriveValue(DriveControl::Right) - Input::DriveValue(DriveControl::Left);
    const float stick = Input::GamepadAxisValue(eng::GamepadAxis::LeftX);
    steer += stick;
    // Keys and buttons ease in; a stick or wheel that is being turned steers as it stands.
    bool analogue = std::fabs(stick) > 0.05f;
    in.boost = Input::GetDrive(DriveControl::Nitro) ? 2.5f : 1.0f;
    // The on-screen controls add their own presses.
    if (auto* touch = MobileControls::Active()) {
        const auto& t = touch->Values();
        // Pedals take the stronger source, so a key and a touch button together do not add up;
        // steering is summed, so opposite directions cancel.
        in.gas = std::max(in.gas, t.gas);
        in.brake = std::max(in.brake, t.brake);
        in.handbrake = std::max(in.handbrake, t.handbrake);
        steer += t.steer;
        in.boost = std::max(in.boost, t.boost);
        analogue = analogue || (t.steer != 0 && !t.steerIsDigital);
    }
    in.steer = math::Clamp(steer, -1.0f, 1.0f);
    // A centred stick leaves this true, so ApplySteer eases the steering back at `steerReturnRate`
    // instead of dropping it to 0 at once.
    in.steerIsDigital = !analogue;
    if (permanentGas) in.gas = 1;
    // Values written to `inputs` earlier are lost here; a subclass makes its changes in
    // AfterPlayerInput, which runs next.
    inputs = in;
}

void CarController::OnUpdate() {
    if (!canControl) {
        inputs = DriveInputs{};
        UpdateReadouts();
        return;
    }
    TakePlayerInput();
    AfterControlStep();
    UpdateReadouts();
}

void CarController::TakePlayerInput() {
    // The other controller's values stay as written and AfterPlayerInput is skipped, but
    // AfterControlStep still runs.
    if (externalController) return;
    ReadPlayerInput();
    AfterPlayerInput();
}

void CarController::NitroStep(float dt) {
    // Draining takes both boost and nearly full gas; any other step, one with an empty reserve
    // included, goes to Rest.
    if (inputs.boost > 1.5f && inputs.gas >= 0.8f && !nitro.Empty())
        nitro.Use(dt);
    else
        nitro.Rest(dt);
}

void CarController::ReportGroundContact() {
    auto listeners = Vehicles::Listeners();
    for (auto* l : listeners) l->OnGroundContact(*this);
}

void CarController::ReportAirborneFiveSeconds() {
    auto listeners = Vehicles::Listeners();
    for (auto* l : listeners) l->OnAirborneFiveSeconds(*this);
}

float CarController::EngineTorqueAt(float rpm) const {
    // A broad hump peaking at peakTorqueRpm, never below 40 % of the peak.
    const float x = (rpm - peakTorqueRpm) / std::max(1.0f, maxRpm - idleRpm);
    // With the default 900, 4200 and 7000 rpm and 360 N·m, top revs give x = 2800 / 6100 = 0.46
    // and a factor of 0.66, about 239 N·m. The 0.4 floor comes in below about 465 rpm, as when the
    // engine spins up from a stop.
    return engineTorque * math::Clamp(1.0f - 1.6f * x * x, 0.4f, 1.0f);
}

void CarController::Describe(eng::ClassInfo<CarController>& c) {
    c.Field("maxSpeed", &CarController::maxSpeed);
    c.Field("engineTorque", &CarController::engineTorque);
    c.Field("maxSteerAngle", &CarController::maxSteerAngle);
    c.Field("brakeTorque", &CarController::brakeTorque);
    c.Field("drive", &CarController::drive);
    c.Field("useNitro", &CarController::useNitro);
    c.Field("canControl", &CarController::canControl);
    c.Field("externalController", &CarController::externalController);
    c.Field("permanentGas", &CarController::permanentGas);
    c.Field("engineRunning", &CarController::engineRunning);
    // Readouts go out through getters, while the settings above are bound to the members
    // themselves.
    c.Property("speed", [](const CarController& car) { return car.Speed(); });
    c.Property("rpm", [](const CarController& car) { return car.EngineRpm(); });
    c.Property("gear", [](const CarController& car) { return car.gearbox.Gear(); });
    c.Property("nitro", [](const CarController& car) { return car.nitro.reserve; });
    c.Property("gas", [](const CarController& car) { return car.inputs.gas; });
    c.Property("brake", [](const CarController& car) { return car.inputs.brake; });
    c.Property("steer", [](const CarController& car) { return car.inputs.steer; });
    c.Property("handbrake", [](const CarController& car) { return car.inputs.handbrake; });
    c.Property("boost", [](const CarController& car) { return car.inputs.boost; });
    c.Property("grounded", [](const CarController& car) { return car.AnyWheelGrounded(); });
    c.Method("StartEngine", &CarController::StartEngine);
    c.Method("KillEngine", &CarController::KillEngine);
}

}  // namespace vk
