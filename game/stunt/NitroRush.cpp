#include "game/stunt/NitroRush.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/runtime/Time.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

void NitroRush::OnEnable() {
    phase_.resize(lines.size());
    for (size_t i = 0; i < phase_.size(); ++i) phase_[i] = float(i) / float(std::max<size_t>(1, phase_.size()));
}

void NitroRush::OnUpdate() {
    // Unscaled: the rush keeps its pace in the finish's slow motion too.
    const float dt = eng::Time::UnscaledDeltaTime();
    for (size_t i = 0; i < lines.size(); ++i) {
        eng::Image* img = lines[i].Get();
        if (!img) continue;
        phase_[i] += dt * speed;
        if (phase_[i] >= 1) phase_[i] -= 1;
        const float t = phase_[i];
        // Each line keeps its own direction; it runs from 40 % to past the edge, brightest midway.
        const float angle = float(i) * 2.39996f;  // the golden angle spreads them evenly
        const eng::Vec2 dir{std::cos(angle), std::sin(angle)};
        const float r = 260 + 520 * t;
        auto* rt = img->GetComponent<eng::RectTransform>();
        rt->anchoredPosition = dir * r;
        rt->sizeDelta = {6, 60 + 140 * t};
        img->transform().SetLocalEulerAngles({0, 0, angle * eng::math::kRad2Deg - 90});
        img->color.a = 0.55f * std::sin(t * eng::math::kPi);
    }
}

}  // namespace game
