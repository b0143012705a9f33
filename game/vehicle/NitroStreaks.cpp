#include "game/vehicle/NitroStreaks.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

// Angles go by the golden angle, so neighbours in turn never bunch up. They keep to the upper
// part of the oval, from 30 degrees below one side round over the roof to 30 below the other:
// under the car the road would hide them.
constexpr float kGolden = 2.39996f;
constexpr float kLow = -0.52f, kHigh = eng::math::kPi + 0.52f;

float Wrap(float a) {
    const float span = kHigh - kLow;
    return kLow + std::fmod(std::fmod(a - kLow, span) + span, span);
}

// Each streak's own speed factor, 1 to 1.6, spread by the golden ratio.
float SpeedFactor(int i) { return 1.0f + 0.6f * std::fmod(float(i) * 0.618034f, 1.0f); }

}  // namespace

eng::Vec3 NitroStreaks::OnOval(float angle, float z) const {
    return {std::cos(angle) * radius.x, centreHeight + std::sin(angle) * radius.y, z};
}

void NitroStreaks::Scatter() {
    const int n = transform().ChildCount();
    for (int i = 0; i < n; ++i) {
        const float along = front - (front - back) * std::fmod(float(i) * 0.381966f + 0.13f, 1.0f);
        transform().GetChild(i)->SetLocalPosition(OnOval(Wrap(kLow + kGolden * float(i)), along));
    }
}

void NitroStreaks::OnUpdate() { Advance(eng::Time::DeltaTime()); }

void NitroStreaks::Advance(float dt) {
    const int n = transform().ChildCount();
    const float run = front - back;
    if (run <= 0) return;
    for (int i = 0; i < n; ++i) {
        eng::Transform* t = transform().GetChild(i);
        eng::Vec3 p = t->LocalPosition();
        p.z -= speed * SpeedFactor(i) * dt;
        if (p.z < back) {
            // Round to the front, moved on along the oval by the golden angle.
            const float angle = std::atan2((p.y - centreHeight) / radius.y, p.x / radius.x);
            p = OnOval(Wrap(angle + kGolden), p.z + run * std::ceil((back - p.z) / run));
        }
        t->SetLocalPosition(p);
    }
}

void NitroStreaks::Describe(eng::ClassInfo<NitroStreaks>& c) {
    c.Field("speed", &NitroStreaks::speed);
    c.Field("front", &NitroStreaks::front);
    c.Field("back", &NitroStreaks::back);
    c.Field("radius", &NitroStreaks::radius);
    c.Field("centreHeight", &NitroStreaks::centreHeight);
}

}  // namespace game
