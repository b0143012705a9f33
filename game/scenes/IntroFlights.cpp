#include "game/scenes/IntroFlights.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/camera/changeCamAngleDis.h"

namespace game {

using eng::Vec3;
namespace math = eng::math;

namespace {

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// The route as a polyline measured along its length.
class RoutePath {
public:
    explicit RoutePath(const std::vector<Vec3>& pts) : pts_(pts) {
        if (pts_.size() < 2) pts_ = {Vec3(0), Vec3(0, 0, 1)};
        acc_.push_back(0);
        for (size_t i = 1; i < pts_.size(); ++i) acc_.push_back(acc_.back() + glm::length(pts_[i] - pts_[i - 1]));
    }
    float Length() const { return acc_.back(); }
    Vec3 At(float s) const {
        s = std::clamp(s, 0.0f, Length());
        size_t i = 1;
        while (i + 1 < acc_.size() && acc_[i] < s) ++i;
        const float seg = std::max(1e-4f, acc_[i] - acc_[i - 1]);
        return Mix(pts_[i - 1], pts_[i], (s - acc_[i - 1]) / seg);
    }
    // The flat driving direction at s.
    Vec3 Forward(float s) const {
        Vec3 d = At(s + 2) - At(s - 2);
        d.y = 0;
        return glm::length(d) > 1e-4f ? glm::normalize(d) : Vec3(0, 0, 1);
    }
    // The first point where the road rises over its start by more than `rise` (a kicker's lip).
    float FirstRise(float rise) const {
        for (size_t i = 1; i < pts_.size(); ++i)
            if (pts_[i].y > pts_[0].y + rise) return acc_[i];
        return Length() * 0.4f;
    }

private:
    std::vector<Vec3> pts_;
    std::vector<float> acc_;
};

Vec3 RightOf(const Vec3& fwd) { return {fwd.z, 0, -fwd.x}; }

// Euler angles (degrees) that look along `dir`; yaw kept within 180 of `prevYaw` so a keyed
// turn never spins the long way round.
Vec3 LookEuler(const Vec3& dir, float prevYaw) {
    const Vec3 d = glm::normalize(dir);
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * math::kRad2Deg;
    float yaw = std::atan2(d.x, d.z) * math::kRad2Deg;
    while (yaw - prevYaw > 180) yaw -= 360;
    while (yaw - prevYaw < -180) yaw += 360;
    return {pitch, yaw, 0};
}

// Keys the free flight camera over [0, cut]: `pose(u)` gives its position and the point it looks
// at for u in 0..1 (eased in and out). At `cut` it is switched off and the intro's chase camera on.
void KeyFlight(eng::AnimationClip& clip, float cut, const std::function<std::pair<Vec3, Vec3>(float)>& pose) {
    constexpr int kKeys = 13;
    std::vector<std::pair<float, float>> px, py, pz, rx, ry;
    float yaw = 0;
    for (int k = 0; k < kKeys; ++k) {
        const float t = cut * float(k) / float(kKeys - 1);
        const float lin = float(k) / float(kKeys - 1);
        const float u = lin * lin * (3 - 2 * lin);
        auto [at, look] = pose(u);
        const Vec3 e = LookEuler(look - at, k == 0 ? std::atan2((look - at).x, (look - at).z) * math::kRad2Deg : yaw);
        yaw = e.y;
        px.push_back({t, at.x});
        py.push_back({t, at.y});
        pz.push_back({t, at.z});
        rx.push_back({t, e.x});
        ry.push_back({t, e.y});
    }
    clip.SetCurve("FlightCam", "localPosition.x", eng::Curve::Smooth(px));
    clip.SetCurve("FlightCam", "localPosition.y", eng::Curve::Smooth(py));
    clip.SetCurve("FlightCam", "localPosition.z", eng::Curve::Smooth(pz));
    clip.SetCurve("FlightCam", "localEulerAngles.x", eng::Curve::Smooth(rx));
    clip.SetCurve("FlightCam", "localEulerAngles.y", eng::Curve::Smooth(ry));
    clip.SetCurve("FlightCam", "localEulerAngles.z", eng::Curve::Linear({{0, 0}}));
    clip.SetCurve("FlightCam", "active", eng::Curve::Linear({{0, 1}, {cut - 0.001f, 1}, {cut, 0}}));
    clip.SetCurve("AnimationCamera/Cam", "active", eng::Curve::Linear({{0, 0}, {cut - 0.001f, 0}, {cut, 1}}));
}

// No free flight: the intro's chase camera shows from the first frame.
void KeyChaseOnly(eng::AnimationClip& clip) {
    clip.SetCurve("FlightCam", "active", eng::Curve::Linear({{0, 0}}));
    clip.SetCurve("AnimationCamera/Cam", "active", eng::Curve::Linear({{0, 1}}));
}

// The four steps at their moments, Reset, and the end of the intro once the hand-over is done.
void KeySteps(IntroFlight& f, const std::array<float, 4>& at, float reset) {
    auto& clip = *f.clip;
    for (int k = 0; k < 4; ++k) clip.AddEvent(at[size_t(k)], "ChangeIndex" + std::to_string(k));
    clip.AddEvent(reset, "Reset");
    f.resetTime = reset;
    const float handOver = reset + (f.name == "05" ? changeCamAngleDis::kLongEndDelay : 0.0f);
    f.disableTime = handOver + kIntroAnimEndDelay + changeCamAngleDis::kSilenceAfter + 0.5f;
    clip.AddEvent(f.disableTime, "DisableCutsceneObject");
    clip.SetLength(f.disableTime + 0.1f);
}

IntroFlight Make(const std::string& name) {
    IntroFlight f;
    f.name = name;
    f.clip = std::make_shared<eng::AnimationClip>("intro_" + name, eng::WrapMode::Once);
    return f;
}

}  // namespace

std::vector<IntroFlight> IntroFlights(const IntroCourse& course) {
    std::vector<Vec3> route = course.route;
    if (route.size() < 2) route = {course.startPosition, course.finish};
    const RoutePath path(route);
    const float L = path.Length();
    const Vec3 start = course.startPosition;
    const Vec3 startFwd = path.Forward(0);
    std::vector<IntroFlight> out;

    {  // 01: along the course from its far end back to the start, high and a little to the side.
        IntroFlight f = Make("01");
        f.drone = true;
        KeyFlight(*f.clip, 6.0f, [&](float u) {
            const float s = L * (1 - u);
            const Vec3 ahead = path.At(std::max(0.0f, s - 45));
            return std::pair{path.At(s) + Vec3(0, 22, 0) + RightOf(path.Forward(s)) * 6.0f, ahead};
        });
        f.openDistance = 26, f.openHeight = 12, f.openAngle = 0;
        f.steps = {{{-5, 0, -10, 1.2f}, {-2, 25, -5, 1.5f}, {-1, -10, -2, 1.5f}, {0, 0, 0, 2}}};
        KeySteps(f, {6.0f, 7.4f, 8.6f, 9.6f}, 10.4f);
        out.push_back(std::move(f));
    }
    {  // 02: an orbit around the car, from in front of it round to behind.
        IntroFlight f = Make("02");
        KeyChaseOnly(*f.clip);
        f.openDistance = 12, f.openHeight = 4, f.openAngle = 180;
        f.steps = {{{2, 260, 0, 0.9f}, {0, 340, -2, 0.9f}, {-2, 0, -3, 1.2f}, {-1, 0, -1, 2}}};
        KeySteps(f, {0.0f, 2.6f, 5.2f, 7.0f}, 8.2f);
        out.push_back(std::move(f));
    }
    {  // 03: a low sweep past the first ramp, then up from the road behind the car.
        IntroFlight f = Make("03");
        const float lipS = path.FirstRise(1.5f);
        const Vec3 lip = path.At(lipS), fwd = path.Forward(lipS), right = RightOf(fwd);
        const Vec3 from = lip + fwd * 30.0f + right * 9.0f + Vec3(0, 2.5f, 0);
        const Vec3 to = lip - fwd * 18.0f - right * 7.0f + Vec3(0, 1.5f, 0);
        KeyFlight(*f.clip, 5.0f, [&](float u) {
            const Vec3 look = Mix(lip + Vec3(0, 1, 0), start, u * u);
            return std::pair{Mix(from, to, u), look};
        });
        f.openDistance = 3, f.openHeight = 0.8f, f.openAngle = 35;
        f.steps = {{{1, 0, 2, 1.5f}, {1.5f, -20, 1, 1.5f}, {0, 0, 0, 2}, {0, 0, 0, 2}}};
        KeySteps(f, {5.0f, 6.4f, 7.6f, 8.4f}, 9.0f);
        out.push_back(std::move(f));
    }
    {  // 04: a drone from high over the finish straight back to the start, eyes on the car.
        IntroFlight f = Make("04");
        f.drone = true;
        const Vec3 from = course.finish + path.Forward(L) * 20.0f + Vec3(0, 60, 0);
        const Vec3 to = start - startFwd * 25.0f + Vec3(0, 18, 0);
        KeyFlight(*f.clip, 6.5f, [&](float u) { return std::pair{Mix(from, to, u), start}; });
        f.openDistance = 24, f.openHeight = 15, f.openAngle = 0;
        f.steps = {{{-8, 0, -12, 1.2f}, {-3, 15, -5, 1.5f}, {-1, 0, -1, 2}, {0, 0, 0, 2}}};
        KeySteps(f, {6.5f, 8.0f, 9.0f, 9.8f}, 10.5f);
        out.push_back(std::move(f));
    }
    {  // 05: a crane shot down from above the car, looking further down; it holds its end.
        IntroFlight f = Make("05");
        KeyChaseOnly(*f.clip);
        f.isTPSPitch = true;
        f.openDistance = 3, f.openHeight = 45, f.openAngle = 0;
        f.steps = {{{-20, 0, 2, 0.8f}, {-15, 90, 3, 1.0f}, {-6, 0, 0, 1.2f}, {-1, 0, -2, 1.5f}}};
        KeySteps(f, {0.0f, 2.5f, 4.5f, 6.0f}, 7.0f);
        out.push_back(std::move(f));
    }
    {  // 06: a dolly along the car's left side round to behind it.
        IntroFlight f = Make("06");
        KeyChaseOnly(*f.clip);
        f.openDistance = 5.5f, f.openHeight = 1.5f, f.openAngle = 90;
        f.steps = {{{0.5f, 120, 1.5f, 0.6f}, {1, 60, 0, 0.8f}, {0.5f, 20, 0, 1.2f}, {0, 0, 0, 1.6f}}};
        KeySteps(f, {0.0f, 2.5f, 4.5f, 6.0f}, 7.2f);
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace game
