#include "game/scenes/editor/CourseCursor.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;    // m/s²
constexpr float kWorld = 1.2f;       // the level root's growth: level units to metres
constexpr float kTouchdown = 0.3f;   // where along a landing ramp a jump is aimed (0 its top)
constexpr float kSpeedMargin = 1.06f;  // run-up speed over the ideal, for the climb and the air
constexpr float kBigJump = 14;       // gaps from this long get a camera-angle zone
float Rad(float deg) { return deg * kPi / 180.0f; }
float R3(float v) { return std::round(v * 1000.0f) / 1000.0f; }
}  // namespace

CourseCursor::CourseCursor(LevelFile& out) : out_(out) {
    out_.objects.clear();
    out_.route.clear();
    out_.waterHeight = 0;
    out_.startPosition = {0, kStartHeight + 1, 4};
    out_.startRotation = {0, 0, 0};
    Add("Road", At(-10), 0);
    Point(40);
}

CourseCursor::CourseCursor(LevelFile& out, const LevelFile& base) : out_(out) {
    out_ = base;
    const eng::Vec3 end = base.route.empty() ? eng::Vec3(0, kStartHeight, 0) : base.route.back().position;
    x_ = end.x, y_ = end.y, z_ = end.z;
    if (base.route.size() >= 2) {
        const eng::Vec3 d = end - base.route[base.route.size() - 2].position;
        if (d.x != 0 || d.z != 0) yaw_ = std::atan2(d.x, d.z) * 180.0f / kPi;
    }
}

eng::Vec3 CourseCursor::At(float d, float side, float up) const {
    const float r = Rad(yaw_);
    return {R3(x_ + std::sin(r) * d + std::cos(r) * side), R3(y_ + up), R3(z_ + std::cos(r) * d - std::sin(r) * side)};
}

void CourseCursor::Advance(float d, float dy) {
    const float r = Rad(yaw_);
    x_ += std::sin(r) * d;
    z_ += std::cos(r) * d;
    y_ += dy;
}

void CourseCursor::Point(float speed) { out_.route.push_back({At(0), speed}); }

void CourseCursor::Add(const std::string& templateName, const eng::Vec3& position, float yaw, const eng::Vec3& scale,
                       const nlohmann::json& fields) {
    LevelPlacement p;
    p.templateName = templateName;
    p.position = position;
    p.rotation = {0, yaw, 0};
    p.scale = scale;
    p.fields = fields;
    out_.objects.push_back(std::move(p));
}

void CourseCursor::Road(float length, float speed) {
    Add("Road", At(length / 2), yaw_, {1, 1, length / 20.0f});
    Advance(length);
    Point(speed);
}

void CourseCursor::Curve(float degrees, float length, float speed, float climb) {
    nlohmann::json f = {{"turnDegrees", degrees}, {"length", length}};
    if (climb != 0) f["climb"] = climb;
    Add("CurvedRoad", At(0), yaw_, eng::Vec3(1), {{"RoadCurve", f}});
    if (std::fabs(degrees) < 1e-6f) {
        // A straight slope.
        Advance(length / 2, climb / 2);
        Point(speed);
        Advance(length / 2, climb / 2);
        Point(speed);
        return;
    }
    const float th = Rad(std::fabs(degrees));
    const float sign = degrees > 0 ? 1.0f : -1.0f;
    const float radius = length / th;
    const float r = Rad(yaw_);
    auto world = [&](float lx, float lz) {
        return eng::Vec3(x_ + std::cos(r) * lx + std::sin(r) * lz, 0, z_ - std::sin(r) * lx + std::cos(r) * lz);
    };
    // Route points inside the bend: its middle, or one every 30 degrees of a sharp bend.
    const int inner = std::fabs(degrees) <= 45 ? 1 : int(std::ceil(std::fabs(degrees) / 30.0f)) - 1;
    for (int k = 1; k <= inner; ++k) {
        const float f = float(k) / float(inner + 1);
        const eng::Vec3 m = world(sign * radius * (1 - std::cos(th * f)), radius * std::sin(th * f));
        out_.route.push_back({{R3(m.x), R3(y_ + climb * f), R3(m.z)}, speed});
    }
    const eng::Vec3 e = world(sign * radius * (1 - std::cos(th)), radius * std::sin(th));
    x_ = e.x;
    z_ = e.z;
    y_ += climb;
    yaw_ += degrees;
    // Kept within a turn either way, so a long spiral never runs past the reader's angle limit.
    yaw_ = std::fmod(yaw_, 360.0f);
    Point(speed);
}

void CourseCursor::Ramp(float length, float height, float speed) {
    // The run-up is driven at the jump's speed.
    out_.route.back().speed = std::max(out_.route.back().speed, speed);
    Add("Ramp", At(length / 2), yaw_, {1, height / 4.0f, length / 20.0f});
    Advance(length, height);
    Point(speed);
    jump_ = Jump{true, length, height, 0, 0, {out_.route.size() - 2, out_.route.size() - 1}};
}

void CourseCursor::Gap(float length, float drop) {
    const float speed = out_.route.back().speed;
    Advance(length, -drop);
    // The autopilot holds its take-off speed over the gap instead of braking on the lip.
    Point(speed);
    if (jump_.open) {
        jump_.points.push_back(out_.route.size() - 1);
        jump_.gap = length;
        jump_.drop = drop;
    }
}

void CourseCursor::Landing(float length, float height, float speed) {
    // Starts `height` above the current level and runs down to it.
    Add("LandingRamp", At(length / 2, 0, -height), yaw_, {1, height / 4.0f, length / 20.0f});
    Advance(length, -height);
    Point(speed);
    const Jump jump = jump_;
    jump_ = Jump{};
    if (!jump.open) return;
    // The run-up, the lip and the flight are driven at the speed that puts the car down a third
    // of the way along this landing.
    const float v = float(TakeOffSpeed(jump.kicker, jump.height, jump.gap, jump.drop, length, height));
    for (size_t i : jump.points) out_.route[i].speed = v;
    if (jump.gap >= kBigJump) {
        // The camera opens up over the big jumps so the player sees the landing coming.
        const float back = jump.kicker + jump.gap + length;
        const float side = jump.gap < 24 ? 0.0f : (jumpsZoned_ % 2 == 0 ? 18.0f : -18.0f);
        Add("ChangeCameraAngle", At(-back / 2), yaw_, {1, 1, back / 20.0f},
            {{"ChangeCameraAngle",
              {{"Distance", R3(3 + jump.gap / 7)}, {"Height", R3(1.5f + jump.gap / 12)}, {"Rotation", side}}}});
        ++jumpsZoned_;
    }
}

void CourseCursor::Checkpoint(float d) { Add("CheckPoint", At(d, 0, 5), yaw_); }

void CourseCursor::Coins(int n, float spacing, float side, float d0) {
    for (int i = 0; i < n; ++i) Add("Coin", At(d0 + i * spacing, side, 1.2f), 0);
}

void CourseCursor::Finish() {
    Road(30, 50);
    Add("FinishLine", At(-15), yaw_);
    Road(40, 30);
}

int CourseCursor::TakeOffSpeed(float kicker, float height, float gap, float drop, float landing, float landingHeight) {
    // The kicker's lip climbs at 2 * height / kicker (its curve is y = height * t²); the landing
    // ramp's top is `drop` below the lip, `gap` ahead of it. The car loses the kicker's height in
    // speed on the way up.
    const double slope = 2.0 * height / kicker;
    const double cos2 = 1.0 / (1.0 + slope * slope);
    const double x = (gap + kTouchdown * landing) * kWorld;
    const double y = -(drop + landingHeight * (1 - (1 - kTouchdown) * (1 - kTouchdown))) * kWorld;
    const double lip2 = kGravity * x * x / (2 * cos2 * std::max(0.5, x * slope - y));
    const double run = std::sqrt(lip2 + 2 * kGravity * height * kWorld) * kSpeedMargin;
    return int(std::lround(run * 3.6));
}

}  // namespace game
