#include "vehiclekit/ChaseCamera.h"

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/systems/physics/Collider.h"
#include "engine/systems/physics/Physics.h"
#include "engine/systems/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/Vehicles.h"

namespace vk {

using eng::Vec3;
namespace math = eng::math;

ChaseCamera::Pose ChaseCamera::FollowPose(const Vec3& carPosition, float headingDeg, float distance,
                                          float height, float sideAngle, float pitch, float lookHeight) {
    const eng::Quat yaw = math::AngleAxis(headingDeg + sideAngle, math::kUp);
    Pose p;
    p.position = carPosition + yaw * Vec3(0, 0, -distance) + Vec3(0, height, 0);
    const Vec3 look = carPosition + Vec3(0, lookHeight, 0) - p.position;
    // Looking at the car, then tilted by the extra pitch (positive looks further down).
    p.rotation = math::LookRotation(look, math::kUp);
    if (pitch != 0) p.rotation = p.rotation * math::AngleAxis(-pitch, math::kRight);
    return p;
}

namespace {
// The shallowest angle (as the cosine against the surface normal) that the back-off is sized for:
// at grazing hits the arm backs off at most clearance / 0.2 along the ray, and the ray looks that
// far past the wanted pose for a surface the lens would stand too close to.
constexpr float kGrazingLimit = 0.2f;
}  // namespace

Vec3 ChaseCamera::ClearOfGeometry(const Vec3& look, const Vec3& wanted, float clearance, const eng::Component* ignore) {
    const Vec3 arm = wanted - look;
    const float length = glm::length(arm);
    if (length < 1e-3f) return wanted;
    const Vec3 dir = arm / length;
    // Everything but the followed car itself (and trigger volumes, which are never hit).
    auto own = [&](const eng::RaycastHit& h) {
        return ignore && h.collider && &h.collider->RootObject() == &ignore->gameObject();
    };
    Vec3 from = look;
    float travelled = 0;
    for (int i = 0; i < 4; ++i) {
        eng::RaycastHit hit;
        // Past the wanted pose too, far enough to find a surface it would stand too close to.
        if (!eng::Physics::Raycast(from, dir, hit, length + clearance / kGrazingLimit - travelled)) return wanted;
        if (own(hit)) {
            travelled += hit.distance + 0.05f;
            from = look + dir * travelled;
            continue;
        }
        // Stand `clearance` off the surface itself, not just along the ray: a ray that meets a road
        // at a grazing angle (a slope rising behind the car) would otherwise leave the lens a few
        // centimetres over it, and the near plane would cut through the road.
        const float facing = std::max(kGrazingLimit, std::fabs(glm::dot(dir, hit.normal)));
        const float reach = std::max(0.0f, travelled + hit.distance - clearance / facing);
        return look + dir * std::min(length, reach);
    }
    return wanted;
}

void ChaseCamera::SetTarget(CarController* car) {
    target = car;
    snapped_ = false;
}

float ChaseCamera::TargetHeading() const {
    auto* car = target.Get();
    Vec3 fwd = car->transform().Forward();
    // Moving clearly backward: keep looking along the car, not along the velocity.
    Vec3 v = car->Velocity();
    v.y = 0;
    fwd.y = 0;
    if (glm::length(v) > 4 && glm::dot(v, fwd) > 0) fwd = v;
    if (glm::length(fwd) < 1e-4f) return heading_;
    return std::atan2(fwd.x, fwd.z) * math::kRad2Deg;
}

void ChaseCamera::Snap() {
    if (!target) return;
    heading_ = TargetHeading();
    auto p = FollowPose(target->transform().Position(), heading_, distance, height, sideAngle, pitch,
                        lookHeight);
    Vec3 pos = p.position;
    if (springArm) {
        const Vec3 look = target->transform().Position() + Vec3(0, lookHeight, 0);
        pos = ClearOfGeometry(look, p.position, clearance, target.Get());
    }
    transform().SetPositionAndRotation(pos, p.rotation);
    arm_ = 1;
    currentFov_ = minFov;
    snapped_ = true;
}

void ChaseCamera::OnEnable() { Vehicles::Register(this); }
void ChaseCamera::OnDisable() { Vehicles::Unregister(this); }

void ChaseCamera::OnLateUpdate() {
    const float dt = eng::Time::DeltaTime();
    auto* car = target.Get();
    if (car && car->gameObject().ActiveInHierarchy()) {
        if (!snapped_) {
            Snap();
        } else {
            heading_ = math::LerpAngle(heading_, TargetHeading(), dt * headingSmoothing);
            auto p = FollowPose(car->transform().Position(), heading_, distance, height, sideAngle,
                                pitch, lookHeight);
            Vec3 pos = math::Lerp(transform().Position(), p.position, dt * positionSmoothing);
            const Vec3 lookAt = car->transform().Position() + Vec3(0, lookHeight, 0);
            if (springArm) {
                // In at once when something comes between, out again gently.
                const Vec3 clear = ClearOfGeometry(lookAt, pos, clearance, car);
                const float wanted = glm::length(pos - lookAt);
                const float allowed = wanted > 1e-3f ? glm::length(clear - lookAt) / wanted : 1;
                arm_ = allowed < arm_ ? allowed : math::MoveTowards(arm_, allowed, dt * armReturn);
                pos = lookAt + (pos - lookAt) * arm_;
            }
            // The look always points at the car, so fast motion never loses it off screen.
            const Vec3 look = lookAt - pos;
            eng::Quat rot = math::LookRotation(look, math::kUp);
            if (pitch != 0) rot = rot * math::AngleAxis(-pitch, math::kRight);
            transform().SetPositionAndRotation(pos, rot);
        }
        const float t = math::Clamp01(car->Speed() / std::max(1.0f, fovSpeedKmh));
        const float want = std::min(fovCeiling, math::Lerp(minFov, maxFov, t));
        currentFov_ = math::Lerp(currentFov_, want, dt * 3);
    }
    ApplyFov();
}

void ChaseCamera::ApplyFov() {
    // The camera is this rig's child (or on the rig itself).
    auto* cam = static_cast<eng::Camera*>(camera_.Get());
    if (!cam) {
        cam = gameObject().GetComponentInChildren<eng::Camera>(true);
        camera_ = cam;
    }
    if (cam) cam->fieldOfView = currentFov_;
}

void ChaseCamera::Describe(eng::ClassInfo<ChaseCamera>& c) {
    c.Field("distance", &ChaseCamera::distance);
    c.Field("height", &ChaseCamera::height);
    c.Field("sideAngle", &ChaseCamera::sideAngle);
    c.Field("pitch", &ChaseCamera::pitch);
    c.Field("minFov", &ChaseCamera::minFov);
    c.Field("maxFov", &ChaseCamera::maxFov);
    c.Field("isPlayerCamera", &ChaseCamera::isPlayerCamera);
    c.Field("target", &ChaseCamera::target);
    c.Property("fov", [](const ChaseCamera& cam) { return cam.CurrentFov(); });
}

}  // namespace vk
