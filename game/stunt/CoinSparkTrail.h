#pragma once
// CoinSparkTrail: a short burst of small gold sparks on the HUD that fans out from where a coin
// was picked up and sweeps into the coin counter, alongside the coin icon. It lives under the
// counter (its origin is the counter's centre) and removes itself when the sparks arrive.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class RectTransform;
}

namespace game {

class CoinSparkTrail : public eng::Component {
public:
    int sparks = 6;
    float duration = 0.6f;     // seconds from the pickup to the counter
    float spread = 70;         // how far the sparks fan out on the way, in canvas units
    float sparkSize = 14;
    eng::Vec2 start{0};        // the pickup's place, relative to the counter's centre
    eng::Vec2 end{0};          // the counter's centre

    // Where spark `i` of `n` is at `t` (0 at the pickup, 1 at the counter): a curve that bows
    // out in the spark's own direction, so the sparks fan apart and meet again at the counter.
    static eng::Vec2 PathPoint(const eng::Vec2& from, const eng::Vec2& to, int i, int n, float spreadBy, float t);

    float Progress() const { return elapsed_ / duration; }
    const std::vector<eng::Ref<eng::RectTransform>>& Sparks() const { return dots_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Place(float t);
    float elapsed_ = 0;
    std::vector<eng::Ref<eng::RectTransform>> dots_;
};

}  // namespace game
