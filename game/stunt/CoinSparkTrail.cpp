#include "game/stunt/CoinSparkTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/UiFactory.h"

namespace game {

eng::Vec2 CoinSparkTrail::PathPoint(const eng::Vec2& from, const eng::Vec2& to, int i, int n, float spreadBy, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float a = 2 * eng::math::kPi * float(i) / float(std::max(n, 1));
    const eng::Vec2 bow = from + eng::Vec2(std::cos(a), std::sin(a)) * spreadBy;
    const float s = 1 - t;
    // A quadratic curve through the bow point: it leaves the pickup towards the bow and lands
    // exactly on the counter at t = 1.
    return s * s * from + 2 * s * t * bow + t * t * to;
}

void CoinSparkTrail::OnStart() {
    for (int i = 0; i < sparks; ++i) {
        eng::GameObject* dot = eng::UiFactory::Widget(transform(), "Spark", {0.5f, 0.5f}, start, {sparkSize, sparkSize});
        dot->AddComponent<eng::Image>(eng::Color{1, 0.86f, 0.3f, 1}, "coin");
        dots_.push_back(dot->GetComponent<eng::RectTransform>());
    }
    Place(0);
}

void CoinSparkTrail::Place(float t) {
    for (int i = 0; i < int(dots_.size()); ++i)
        if (dots_[i]) {
            dots_[i]->anchoredPosition = PathPoint(start, end, i, int(dots_.size()), spread, t);
            // The sparks shrink as they sink into the counter.
            const float size = sparkSize * (1 - 0.6f * t);
            dots_[i]->sizeDelta = {size, size};
        }
}

void CoinSparkTrail::OnUpdate() {
    elapsed_ += eng::Time::DeltaTime();
    const float t = std::min(1.0f, elapsed_ / duration);
    Place(t);
    if (t >= 1) eng::Destroy(&gameObject());
}

}  // namespace game
