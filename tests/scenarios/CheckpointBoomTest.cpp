// The checkpoint's boom, watched through its swing after the player drives through the gate: it
// turns about its hinge on the pillar (that end stays where it is, the boom keeps its length),
// and it opens upward, so no part of it ever comes down into the space a car drives through.
#include "tests/scenarios/StuntLevelFixture.h"

#include <algorithm>

#include "engine/systems/render/MeshRenderer.h"
#include "game/stunt/GateBoom.h"
#include "game/vehicle/PlayerCar.h"
#include "tests/scenarios/RaceFixture.h"

using namespace game;

namespace {

struct BoomEnds {
    eng::Vec3 hinge, tip;
};

// The two ends of a gate's boom, from the arm's own mesh: the end at the gate's hinge and the
// other. (On a gate stretched wider than it is tall the arm hangs from the level, not the hinge.)
BoomEnds Ends(eng::GameObject& gate) {
    eng::Transform* hingeT = gate.transform().GetChild(1);
    if (!hingeT) return {};
    const eng::Vec3 hinge = hingeT->Position();
    BoomEnds best{};
    float nearest = 1e9f;
    for (GateBoom* arm : gate.transform().Root()->gameObject().GetComponentsInChildren<GateBoom>(true)) {
        auto* r = arm->GetComponent<eng::MeshRenderer>();
        const eng::Vec3 lo = r->mesh->BoundsMin(), hi = r->mesh->BoundsMax();
        const float mid = (lo.x + hi.x) / 2, midZ = (lo.z + hi.z) / 2;
        eng::Vec3 a = arm->transform().TransformPoint({mid, lo.y, midZ});
        eng::Vec3 b = arm->transform().TransformPoint({mid, hi.y, midZ});
        if (glm::length(b - hinge) < glm::length(a - hinge)) std::swap(a, b);
        if (glm::length(a - hinge) < nearest) nearest = glm::length(a - hinge), best = {a, b};
    }
    return best;
}

// Watches one gate's boom for 1.5 s after the player's car is put through the gate at walking pace.
struct Swing {
    BoomEnds rest, end;
    float length = 0, lowestTip = 0, hingeDrift = 0, lengthChange = 0, tipTravel = 0;
};
template <class Level>
Swing Watch(Level& lv, eng::GameObject& gate, float roadBelow) {
    Swing w;
    w.rest = Ends(gate);
    w.length = glm::length(w.rest.tip - w.rest.hinge);
    w.lowestTip = w.rest.tip.y;
    const eng::Vec3 fwd = gate.transform().Forward();
    eng::GameObject& car = *lv.gm->Player;
    car.transform().SetPosition(gate.transform().Position() - fwd * 2.0f + eng::Vec3(0, -roadBelow + 0.6f, 0));
    car.transform().SetRotation(gate.transform().Rotation());
    game::PlayerCar::Body()->SetVelocity(fwd * 5.0f);
    for (int frame = 0; frame < 90; ++frame) {
        lv.Run(1 / 60.0);
        const BoomEnds now = Ends(gate);
        w.lowestTip = std::min(w.lowestTip, now.tip.y);
        w.hingeDrift = std::max(w.hingeDrift, glm::length(now.hinge - w.rest.hinge));
        w.lengthChange = std::max(w.lengthChange, std::abs(glm::length(now.tip - now.hinge) - w.length));
        w.tipTravel = std::max(w.tipTravel, glm::length(now.tip - w.rest.tip));
    }
    w.end = Ends(gate);
    return w;
}

void ExpectASwingOnTheHinge(const Swing& w) {
    EXPECT_LT(w.hingeDrift, 0.01f) << "the hinge end stays on its pillar";
    EXPECT_LT(w.lengthChange, 0.01f) << "the boom turns as one piece";
    EXPECT_GT(w.tipTravel, w.length) << "the far end swings a quarter turn and more";
    EXPECT_GE(w.lowestTip, w.rest.hinge.y - 0.01f) << "the far end never drops below the hinge into the road";
    EXPECT_GT(w.end.tip.y - w.end.hinge.y, 0.95f * w.length) << "the boom ends standing up over its pillar";
}

}  // namespace

TEST(CheckpointBoom, SwingsOnItsHingeAndOpensUpwardClearOfTheRoad) {
    // Level 0's gates: straight on at the start, and turned 25 degrees onto the last leg.
    for (int nth : {0, 2}) {
        SCOPED_TRACE("gate " + std::to_string(nth));
        StuntLevel lv(0);
        eng::GameObject* gate = lv.LevelObject("CheckPoint(Clone)", nth);
        ASSERT_NE(gate, nullptr);
        const float road = 5 * 1.2f;  // the gate stands 5 above its road
        const Swing w = Watch(lv, *gate, road);
        ASSERT_GT(w.length, 10.0f) << "the boom spans the opening";
        EXPECT_GT(w.rest.hinge.y - (gate->transform().Position().y - road), 4.5f) << "the boom hangs above the cars";
        ExpectASwingOnTheHinge(w);
    }
}

TEST(CheckpointBoom, StaysRigidOnAGateStretchedAcrossAWiderRoad) {
    Race race(40);  // the races' gates are 1.6 times as wide as they are tall
    race.StartRace();
    eng::GameObject* gate = nullptr;
    for (eng::Transform* t : race.gm->currentLevelObject->transform().Children())
        if (!gate && t->gameObject().Name() == "CheckPoint(Clone)") gate = &t->gameObject();
    ASSERT_NE(gate, nullptr);
    ASSERT_GT(gate->transform().LossyScale().x, 1.5f * gate->transform().LossyScale().y);
    const Swing w = Watch(race, *gate, 5 * 1.2f);
    EXPECT_GT(w.length, 1.5f * 11.2f * 1.2f * 0.95f) << "the boom spans the wide opening";
    ExpectASwingOnTheHinge(w);
}
