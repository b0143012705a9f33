// A coin pickup sends a burst of sparks from the coin's place on screen into the HUD's coin
// counter: their curves fan out and all end on the counter's centre.
#include "tests/scenarios/StuntLevelFixture.h"

#include <glm/gtx/norm.hpp>

#include "engine/systems/ui/RectTransform.h"
#include "game/stunt/CoinSparkTrail.h"
#include "game/stunt/GameManager.h"

using namespace game;
using eng::Vec2;

// Checks the curve function by itself, with no level loaded. Each of the six sparks is tested at
// its two ends, past its end and over its second half, then every pair is compared partway along.
TEST(CoinSparkTrail, EverySparkLeavesThePickupAndEndsOnTheCounter) {
    const Vec2 from{-400, -250}, to{0, 0};
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::distance(CoinSparkTrail::PathPoint(from, to, i, n, 70, 0), from), 1e-4f);
        EXPECT_LT(glm::distance(CoinSparkTrail::PathPoint(from, to, i, n, 70, 1), to), 1e-4f);
        EXPECT_LT(glm::distance(CoinSparkTrail::PathPoint(from, to, i, n, 70, 2), to), 1e-4f) << "held at the counter";
        // The last part of the way closes in on the counter step by step.
        float last = 1e9f;
        // The comparison is strict, so the range must stop at arrival: two samples both resting on
        // the counter would fail it. Whether rounding lets t land on 1 does not matter, as the end
        // point has its own check above.
        for (float t = 0.5f; t <= 1.0f; t += 0.05f) {
            const float d = glm::distance(CoinSparkTrail::PathPoint(from, to, i, n, 70, t), to);
            EXPECT_LT(d, last) << "t " << t;
            last = d;
        }
    }
    // On the way the sparks are apart, a burst rather than one dot.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            EXPECT_GT(glm::distance(CoinSparkTrail::PathPoint(from, to, i, n, 70, 0.3f),
                                    CoinSparkTrail::PathPoint(from, to, j, n, 70, 0.3f)),
                      10)
                << i << " " << j;
}

TEST(CoinSparkTrail, APickupSendsSparksIntoTheCounter) {
    StuntLevel lv(0);
    eng::GameObject* coin = lv.LevelObject("Coin(Clone)");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(lv.gm->CoinEndPoint);
    lv.Teleport(coin->transform().Position() - eng::Vec3(0, 1.0f, 0));
    CoinSparkTrail* trail = nullptr;
    // Stops at the first frame that has a trail, so the sparks are measured near the start of
    // their flight. Without a pickup it gives up after 60 frames, one second.
    for (int i = 0; i < 60 && !trail; ++i) {
        lv.engine.Frame(1 / 60.f);
        trail = lv.gm->CoinEndPoint->gameObject().GetComponentInChildren<CoinSparkTrail>();
    }
    ASSERT_NE(trail, nullptr) << "the pickup starts a trail under the counter";
    ASSERT_EQ(int(trail->Sparks().size()), trail->sparks);
    EXPECT_GT(glm::length(trail->start), 50) << "it starts at the coin, away from the counter";
    const eng::Rect counter = lv.gm->CoinEndPoint->ScreenRect();
    const Vec2 centre{counter.x + counter.w / 2, counter.y + counter.h / 2};
    std::vector<Vec2> seen(trail->Sparks().size());
    float firstDistance = -1;
    // Positions are read before each frame runs, so when a frame destroys the trail, seen still
    // holds where the sparks last were.
    for (int i = 0; i < 120 && !trail->gameObject().IsDestroyed(); ++i) {
        for (size_t k = 0; k < seen.size(); ++k) {
            const eng::Rect r = trail->Sparks()[k]->ScreenRect();
            seen[k] = {r.x + r.w / 2, r.y + r.h / 2};
        }
        // Set once, from spark 0; the negative start value means not measured yet.
        if (firstDistance < 0) firstDistance = glm::distance(seen[0], centre);
        lv.engine.Frame(1 / 60.f);
    }
    EXPECT_EQ(lv.gm->CoinEndPoint->gameObject().GetComponentInChildren<CoinSparkTrail>(), nullptr)
        << "the trail is gone once the sparks arrive";
    EXPECT_GT(firstDistance, 50);
    // Spark 0's first distance is the yardstick for all: from 300 away, each must be last seen
    // within 30.
    for (const Vec2& p : seen) EXPECT_LT(glm::distance(p, centre), firstDistance * 0.1f) << "last seen near the counter";
}
