// The checkpoint's boom, watched through its swing after the player drives through the gate: it
// turns about its hinge on the pillar (that end stays where it is, the boom keeps its length),
// and it opens upward, so no part of it ever comes down into the space a car drives through.
#include "tests/scenarios/StuntLevelFixture.h"

#include <algorithm>

#include "engine/systems/render/MeshRenderer.h"

namespace {

struct BoomEnds {
    eng::Vec3 hinge, tip;
};

// The two ends of the boom's arm, from its own mesh: the end nearer the hinge object and the other.
BoomEnds Ends(eng::GameObject& gate) {
    eng::Transform* hingeT = gate.transform().GetChild(1);
    eng::Transform* arm = hingeT ? hingeT->Find("Arm") : nullptr;
    if (!arm) return {};
    auto* r = arm->gameObject().GetComponent<eng::MeshRenderer>();
    const eng::Vec3 lo = r->mesh->BoundsMin(), hi = r->mesh->BoundsMax();
    const float mid = (lo.x + hi.x) / 2, midZ = (lo.z + hi.z) / 2;
    eng::Vec3 a = arm->TransformPoint({mid, lo.y, midZ}), b = arm->TransformPoint({mid, hi.y, midZ});
    const eng::Vec3 hinge = hingeT->Position();
    if (glm::length(b - hinge) < glm::length(a - hinge)) std::swap(a, b);
    return {a, b};
}

}  // namespace

TEST(CheckpointBoom, SwingsOnItsHingeAndOpensUpwardClearOfTheRoad) {
    // Level 0's gates: straight on at the start, and turned 25 degrees onto the last leg.
    for (int nth : {0, 2}) {
        SCOPED_TRACE("gate " + std::to_string(nth));
        StuntLevel lv(0);
        eng::GameObject* gate = lv.LevelObject("CheckPoint(Clone)", nth);
        ASSERT_NE(gate, nullptr);
        const BoomEnds rest = Ends(*gate);
        const float length = glm::length(rest.tip - rest.hinge);
        ASSERT_GT(length, 10.0f) << "the boom spans the opening";
        const float road = gate->transform().Position().y - 5 * 1.2f;  // the gate stands 5 above its road
        EXPECT_GT(rest.hinge.y - road, 4.5f) << "the boom hangs above the cars";

        // Through the gate at walking pace; the boom's trigger starts the swing.
        const eng::Vec3 fwd = gate->transform().Forward();
        lv.Teleport(gate->transform().Position() - fwd * 2.0f + eng::Vec3(0, -5 * 1.2f + 0.6f, 0),
                    gate->transform().EulerAngles());
        lv.gm->PlayerBody()->SetVelocity(fwd * 5.0f);

        float lowestTip = rest.tip.y, hingeDrift = 0, lengthChange = 0, tipTravel = 0;
        for (int frame = 0; frame < 90; ++frame) {
            lv.Run(1 / 60.0);
            const BoomEnds now = Ends(*gate);
            lowestTip = std::min(lowestTip, now.tip.y);
            hingeDrift = std::max(hingeDrift, glm::length(now.hinge - rest.hinge));
            lengthChange = std::max(lengthChange, std::abs(glm::length(now.tip - now.hinge) - length));
            tipTravel = std::max(tipTravel, glm::length(now.tip - rest.tip));
        }
        const BoomEnds end = Ends(*gate);
        EXPECT_LT(hingeDrift, 0.01f) << "the hinge end stays on its pillar";
        EXPECT_LT(lengthChange, 0.01f) << "the boom turns as one piece";
        EXPECT_GT(tipTravel, length) << "the far end swings a quarter turn and more";
        EXPECT_GE(lowestTip, rest.hinge.y - 0.01f) << "the far end never drops below the hinge into the road";
        EXPECT_GT(end.tip.y - end.hinge.y, 0.95f * length) << "the boom ends standing up over its pillar";
    }
}
