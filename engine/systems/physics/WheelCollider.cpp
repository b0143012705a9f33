/*
 * Simulates a wheel as one ray plus impulses on the car's Bullet body, split into passes that
 * share step_ and hit_. SuspensionStepInternal casts the ray and records the spring impulse and
 * bump stop, which the next passes turn into pushes along the ground normal.
 * FinishSuspensionInternal settles the load, and that load limits the tyre's grip.
 * BeginFrictionInternal then sets up the tyre frame, AimFrictionInternal and ApplyFrictionInternal
 * work in rounds, and FinishFrictionInternal turns the spin into the wheel's pose. The order
 * matters because later passes read what earlier ones left behind.
 */
#include "engine/systems/physics/WheelCollider.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/PhysicsWorld.h"
#include "engine/systems/physics/PhysicsWorldImpl.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace eng {

WheelCollider::~WheelCollider() {
    // OnDisable clears world_, so this acts on a wheel destroyed while still registered.
    if (world_) world_->RemoveWheel(*this);
}

void WheelCollider::Describe(ClassInfo<WheelCollider>& c) {
    c.Field("center", &WheelCollider::center);
    c.Field("radius", &WheelCollider::radius);
    c.Field("mass", &WheelCollider::mass);
    c.Field("suspensionDistance", &WheelCollider::suspensionDistance);
    c.Field("spring", &WheelCollider::spring);
    c.Field("damper", &WheelCollider::damper);
    c.Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
    c.Field("motorTorque", &WheelCollider::motorTorque);
    c.Field("brakeTorque", &WheelCollider::brakeTorque);
    c.Field("steerAngle", &WheelCollider::steerAngle);
}

void WheelCollider::OnEnable() {
    if (!gameObject().GetScene()) return;
    world_ = &PhysicsWorld::Of(gameObject());
    world_->AddWheel(*this);
}

void WheelCollider::OnDisable() {
    if (world_) world_->RemoveWheel(*this);
    world_ = nullptr;
    // Without this a wheel enabled again could report its old contact, or rest on its old load if
    // the car is asleep. The spin and its angle are kept.
    ResetInternal();
}

void WheelCollider::ResetInternal() {
    grounded_ = false;
    compression_ = 0;
    hit_ = WheelHit{};
    pose_.valid = false;
}

// Walks from the wheel's own object up to the root and takes the nearest enabled body that is in a
// world; a disabled one is passed over in favour of one further up.
Rigidbody* WheelCollider::AttachedRigidbody() const {
    for (const Transform* t = &gameObject().transform(); t; t = t->Parent())
        for (auto* rb : t->gameObject().GetComponents<Rigidbody>())
            if (rb->enabled() && rb->World()) return rb;
    return nullptr;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    if (pose_.valid) {
        position = pose_.center;
        rotation = pose_.rotation;
        return;
    }
    // With no simulated pose, the wheel is shown hanging at full suspension length, steered but
    // not spun.
    const Transform& t = transform();
    Quat r = t.Rotation();
    position = t.TransformPoint(center) - r * math::kUp * suspensionDistance;
    rotation = r * glm::angleAxis(steerAngle * math::kDeg2Rad, math::kUp);
}

namespace {

btVector3 PointVelocity(const btRigidBody* b, const btVector3& p) {
    // No body means ground that does not move, so callers can subtract the result without a test.
    if (!b) return btVector3(0, 0, 0);
    return b->getVelocityInLocalPoint(p - b->getCenterOfMassPosition());
}

}  // namespace

void WheelCollider::SuspensionStepInternal(PhysicsWorld& world, float dt) {
    auto& im = world.Impl();
    // Starting afresh zeroes the accumulated impulses and leaves step_.body null, which makes the
    // later passes do nothing if this one returns early.
    step_ = StepState{};
    Rigidbody* rb = AttachedRigidbody();
    BodyEntry* be = rb ? im.Find(rb) : nullptr;
    if (!be || !be->body || !be->inWorld || be->kinematic) {
        grounded_ = false;
        pose_.valid = false;
        return;
    }
    btRigidBody& body = *be->body;
    step_.body = &body;

    // Mount point and axes from the body's pose at the start of the step.
    const Transform& bodyT = rb->transform();
    const Transform& t = transform();
    Quat invBody = glm::inverse(bodyT.Rotation());
    Vec3 localMount = invBody * (t.TransformPoint(center) - bodyT.Position());
    Quat localRot = invBody * t.Rotation();
    const btTransform& xf = body.getWorldTransform();
    Quat bodyRot = FromBt(xf.getRotation());
    // Bullet's origin is the centre of mass, so the rotated offset is taken off to get back to the
    // object's origin, which localMount is measured from.
    Vec3 objPos = FromBt(xf.getOrigin()) - bodyRot * be->com;
    Vec3 mount = objPos + bodyRot * localMount;
    Quat wheelRot = bodyRot * localRot;
    Vec3 up = wheelRot * math::kUp;
    step_.forward = wheelRot * math::kForward;
    step_.up = up;

    btVector3 vMount = PointVelocity(&body, ToBt(mount));
    float falling = std::max(0.0f, -float(vMount.dot(ToBt(up))));
    float rest = suspensionDistance + radius;
    // The ray also covers the fall of this step. With suspension 0.3, radius 0.4, a fall of 20 m/s
    // and dt 0.02 it reaches 0.7 + 0.4 + 0.05 = 1.15.
    float reach = rest + falling * dt + 0.05f;

    RaycastHit h;
    bool hit = world.Raycast(mount, -up, h, reach, Physics::kAllLayers, false, rb);
    float travel = suspensionDistance;  // mount to wheel centre

    btRigidBody* ground = nullptr;
    if (hit && h.rigidbody)
        if (BodyEntry* ge = im.Find(h.rigidbody)) ground = ge->body.get();
    step_.ground = ground;
    btVector3 contact = ToBt(h.point);
    btVector3 n = ToBt(h.normal);
    btVector3 vGround = PointVelocity(ground, contact);
    btVector3 vRel = PointVelocity(&body, contact) - vGround;
    bool asleep = !body.isActive();
    // A sleeping car has to wake when its motor pulls or the ground under it moves; the squared
    // limit stands for 0.0001 m/s.
    if (asleep && (motorTorque != 0 || vGround.length2() > 1e-8f)) {
        body.activate(true);
        asleep = false;
    }
    step_.asleep = asleep;

    // The ray reaches past the hanging wheel, so a hit alone is not contact. With suspension 0.3
    // and radius 0.4, a hit at 1.0 leaves 0.6 and the wheel is in the air, yet the bump stop below
    // is still armed.
    grounded_ = hit && h.distance - radius <= suspensionDistance;
    // The bump stop: within this step the wheel may close on the ground only until the
    // suspension is used up. Far from the ground this reaches down by the distance the car
    // falls in a step, which is what cushions a landing from any height. The world solves
    // these stops of all wheels together (SolveBumpStopInternal), so a car landing flat
    // stays flat.
    if (hit && !asleep) {
        step_.stopActive = true;
        step_.stopPoint = h.point;
        step_.stopNormal = h.normal;
        // Turns the remaining gap into the highest closing speed allowed: 0.1 m at dt 0.02 gives 5
        // m/s.
        step_.stopAllowed = std::max(0.0f, h.distance - radius) / dt;
    }
    if (!grounded_) {
        compression_ = 0;
        hit_ = WheelHit{};
    } else {
        travel = std::max(0.0f, h.distance - radius);
        // Unlike travel, this is not capped: with suspension 0.3 and radius 0.4, a hit at 0.35
        // gives 0.35, so the spring keeps stiffening past its full stroke.
        compression_ = suspensionDistance - (h.distance - radius);
        float closing = -float(vRel.dot(n));
        float load = hit_.force;  // a sleeping car keeps resting on its last load
        if (!asleep) {
            // The clamp keeps a strong damper from pulling the car down on rebound: spring 20000
            // at 0.1 with damper 1000 at closing -3 gives 2000 - 3000, hence 0.
            float jn = std::max(0.0f, spring * compression_ + damper * closing) * dt;
            step_.springPending = jn > 0;
            step_.springPoint = h.point;
            step_.springNormal = h.normal;
            step_.springImpulse = jn;
            load = jn / dt;
        }
        // Cleared only after the old force was read above; the slips and directions are filled in
        // by the friction passes.
        hit_ = WheelHit{};
        hit_.point = h.point;
        hit_.normal = h.normal;
        hit_.force = load;
        hit_.collider = h.collider;
    }
    pose_.center = mount - up * std::min(travel, suspensionDistance);
    pose_.base = wheelRot;
}

void WheelCollider::ApplySuspensionInternal() {
    if (!step_.springPending) return;
    // Cleared before the push so that the spring impulse is given once per step, even if this is
    // called again.
    step_.springPending = false;
    Push(ToBt(step_.springNormal) * step_.springImpulse, ToBt(step_.springPoint));
}

void WheelCollider::SolveBumpStopInternal() {
    if (!step_.stopActive) return;
    btRigidBody& body = *step_.body;
    const btVector3 p = ToBt(step_.stopPoint);
    const btVector3 n = ToBt(step_.stopNormal);
    float closing = -float((PointVelocity(&body, p) - PointVelocity(step_.ground, p)).dot(n));
    float denom = body.computeImpulseDenominator(p, n);
    if (denom <= 0) return;
    // Accumulated and never pulling: the usual sequential-impulse clamp.
    float total = std::max(0.0f, step_.stopImpulse + (closing - step_.stopAllowed) / denom);
    float delta = total - step_.stopImpulse;
    step_.stopImpulse = total;
    if (delta != 0) Push(n * delta, p);
}

void WheelCollider::FinishSuspensionInternal(float dt) {
    // The stop's share must count as load too, or a hard landing would leave the tyres with only
    // the spring's grip.
    if (grounded_ && step_.stopImpulse > 0) hit_.force = (step_.springImpulse + step_.stopImpulse) / dt;
}

void WheelCollider::Push(const btVector3& impulse, const btVector3& at) {
    btRigidBody& body = *step_.body;
    body.applyImpulse(impulse, at - body.getCenterOfMassPosition());
    btRigidBody* ground = step_.ground;
    // Dynamic ground takes the opposite impulse and is woken so that it reacts; static or
    // kinematic ground cannot be pushed.
    if (ground && !ground->isStaticOrKinematicObject()) {
        ground->applyImpulse(-impulse, at - ground->getCenterOfMassPosition());
        ground->activate(true);
    }
}

void WheelCollider::BeginFrictionInternal(float dt) {
    step_.tyreActive = false;
    step_.jLong = step_.jLat = 0;
    step_.dt = dt;
    if (!step_.body) return;
    // A solid disc, half m r squared: mass 20 and radius 0.4 give 1.6. The floor keeps the
    // divisions below finite for a massless wheel.
    float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);
    step_.inertia = inertia;
    // Motor and the wheel's own damping on the spin.
    angularVelocity_ += motorTorque / inertia * dt;
    // Capped at 1 so that heavy damping stops the spin instead of reversing it.
    angularVelocity_ -= angularVelocity_ * std::min(1.0f, wheelDampingRate / inertia * dt);
    step_.brakeImpulse = brakeTorque * dt;  // angular impulse the brake can give
    // Friction rounds restart from this spin, so they replace each other's result instead of
    // adding to it.
    step_.spin0 = angularVelocity_;
    if (!grounded_) {
        float brake = step_.brakeImpulse / inertia;
        // In the air the brake is settled here, because the friction rounds skip this wheel. A
        // spin smaller than one step of braking goes to zero, not past it.
        if (std::fabs(angularVelocity_) <= brake) angularVelocity_ = 0;
        else angularVelocity_ -= (angularVelocity_ > 0 ? brake : -brake);
        return;
    }
    btVector3 n = ToBt(hit_.normal);
    // Tyre frame on the ground.
    Vec3 steerFwd = glm::angleAxis(steerAngle * math::kDeg2Rad, step_.up) * step_.forward;
    btVector3 f = ToBt(steerFwd);
    // Drops the part along the normal so the tyre pushes along the ground; if almost nothing is
    // left, the unsteered forward axis is used.
    f = f - n * f.dot(n);
    if (f.length2() < 1e-8f) f = ToBt(step_.forward);
    f.normalize();
    btVector3 s = n.cross(f).normalized();
    // Pushing half a radius above the contact shortens the lever arm to a centre of mass higher
    // up, so the tyres tip the car less.
    btVector3 at = ToBt(hit_.point) + n * (radius * 0.5f);
    step_.tyreFwd = FromBt(f);
    step_.tyreSide = FromBt(s);
    step_.tyreAt = FromBt(at);
    step_.load = hit_.force;
    hit_.forwardDir = FromBt(f);
    hit_.sidewaysDir = FromBt(s);
    step_.tyreActive = true;
}

namespace {

// The velocity an impulse at `at` gives the body at that point (as btRigidBody::applyImpulse).
btVector3 ImpulseVelocity(const btRigidBody& b, const btVector3& impulse, const btVector3& at) {
    btVector3 rel = at - b.getCenterOfMassPosition();
    btVector3 lin = impulse * b.getLinearFactor();
    btVector3 dv = lin * b.getInvMass();
    btVector3 dw = (b.getInvInertiaTensorWorld() * rel.cross(lin)) * b.getAngularFactor();
    return dv + dw.cross(rel);
}

}  // namespace

btVector3 WheelCollider::OwnVelocity(const btVector3& impulse, const btVector3& at) const {
    btVector3 v = ImpulseVelocity(*step_.body, impulse, at);
    const btRigidBody* ground = step_.ground;
    // The ground receives the opposite impulse, so subtracting its velocity change adds to the
    // relative motion.
    if (ground && !ground->isStaticOrKinematicObject()) v -= ImpulseVelocity(*ground, -impulse, at);
    return v;
}

void WheelCollider::AimFrictionInternal() {
    if (!step_.tyreActive) return;
    btRigidBody& body = *step_.body;
    btRigidBody* ground = step_.ground;
    const btVector3 f = ToBt(step_.tyreFwd), s = ToBt(step_.tyreSide), at = ToBt(step_.tyreAt);
    const float inertia = step_.inertia, load = step_.load, dt = step_.dt;
    const float brakeImpulse = step_.brakeImpulse;
    // The velocity at the tyre without its own impulse of the earlier rounds: what the
    // suspension and the other tyres leave.
    btVector3 vAt = PointVelocity(&body, at) - PointVelocity(ground, at) -
                    OwnVelocity(f * step_.jLong + s * step_.jLat, at);
    float vLong = float(vAt.dot(f));
    float vLat = float(vAt.dot(s));
    float w = step_.spin0;
    // Wheel surface speed 12 over ground speed 10 gives 2 / 12, about 0.17. The floor of 1 m/s
    // keeps the slip from blowing up near standstill.
    float fwdSlip = (w * radius - vLong) / std::max({std::fabs(vLong), std::fabs(w * radius), 1.0f});
    float sideSlip = std::atan2(std::fabs(vLat), std::max(std::fabs(vLong), 1.0f));
    hit_.forwardSlip = fwdSlip;
    hit_.sidewaysSlip = sideSlip;
    // A sleeping car gets no tyre impulse; the wheel just takes the spin of free rolling.
    if (step_.asleep) {
        angularVelocity_ = vLong / radius;
        step_.aimLong = step_.aimLat = 0;
        return;
    }
    float denomF = body.computeImpulseDenominator(at, f);
    float denomS = body.computeImpulseDenominator(at, s);
    // Longitudinal: held by the brake if it can, else rolling with the brake slipping.
    float jLock = denomF > 0 ? -vLong / denomF : 0;
    // Follows from the spin update in ApplyFrictionInternal: w + (brake - jLong * radius) /
    // inertia has to be 0.
    float needed = jLock * radius - inertia * w;  // brake impulse that keeps the wheel still
    float jLong, brakeUsed;
    if (brakeTorque > 0 && std::fabs(needed) <= brakeImpulse) {
        jLong = jLock;
        brakeUsed = needed;
    } else {
        float b = w > 0 ? -brakeImpulse : (w < 0 ? brakeImpulse : 0);
        // A wheel at rest has no spin to oppose, so the brake works against the way the ground
        // would turn it.
        if (brakeTorque > 0 && w == 0) b = needed > 0 ? brakeImpulse : -brakeImpulse;
        // Solves for equal speeds of car and tyre surface after the impulse, which slows the wheel
        // as it speeds up the car. With w 30, radius 0.4, inertia 1.6, vLong 10, no brake and
        // denomF 0.001 it is (12 - 10) / (0.001 + 0.1), about 19.8.
        jLong = (w * radius + b * radius / inertia - vLong) / (denomF + radius * radius / inertia);
        brakeUsed = b;
    }
    // Load 3000 at dt 0.02 with peak and stiffness 1 allows an impulse of 60. Beyond that the tyre
    // slides and the curve sets the size, while the sign stays.
    float gripF = forwardFriction.extremumValue * forwardFriction.stiffness * load * dt;
    step_.sliding = std::fabs(jLong) > gripF;
    if (step_.sliding) jLong = std::copysign(forwardFriction.Evaluate(fwdSlip) * load * dt, jLong);
    // Sideways: stick while the grip allows, else slide on the curve.
    float jLat = denomS > 0 ? -vLat / denomS : 0;
    float gripS = sidewaysFriction.extremumValue * sidewaysFriction.stiffness * load * dt;
    if (std::fabs(jLat) > gripS)
        jLat = std::copysign(sidewaysFriction.Evaluate(sideSlip) * load * dt, jLat);
    step_.aimLong = jLong;
    step_.aimLat = jLat;
    step_.brakeUsed = brakeUsed;
}

void WheelCollider::ApplyFrictionInternal(float share) {
    if (!step_.tyreActive || step_.asleep) return;
    // The aim is a total for the step, so just the missing part is pushed: aim 60, 20 given so far
    // and share 0.5 push 20 more. The running totals let the next aim take the tyre's own effect
    // out of the velocity.
    float dLong = (step_.aimLong - step_.jLong) * share;
    float dLat = (step_.aimLat - step_.jLat) * share;
    step_.jLong += dLong;
    step_.jLat += dLat;
    if (dLong != 0 || dLat != 0)
        Push(ToBt(step_.tyreFwd) * dLong + ToBt(step_.tyreSide) * dLat, ToBt(step_.tyreAt));
    const float w = step_.spin0, inertia = step_.inertia;
    if (step_.sliding) {
        // The spin answers to the ground and the brake, without crossing zero by braking.
        float w2 = w - step_.jLong * radius / inertia;
        float brake = step_.brakeImpulse / inertia;
        if (std::fabs(w2) <= brake) w2 = 0;
        else w2 -= (w2 > 0 ? brake : -brake);
        angularVelocity_ = w2;
    } else {
        // When the brake holds the wheel, brakeUsed cancels both terms and the spin comes out as
        // zero.
        angularVelocity_ = w + (step_.brakeUsed - step_.jLong * radius) / inertia;
    }
}

void WheelCollider::FinishFrictionInternal(float dt) {
    if (!step_.body) return;
    // Wrapping keeps the angle small, so a float does not lose precision over a long drive.
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt * math::kRad2Deg, 360.0f);
    // Steering is applied outside the spin, so the axle turns with the wheel and the spin stays
    // about that axle.
    pose_.rotation = pose_.base * glm::angleAxis(steerAngle * math::kDeg2Rad, math::kUp) *
                     glm::angleAxis(spinAngle_ * math::kDeg2Rad, math::kRight);
    pose_.valid = true;
}

}  // namespace eng
