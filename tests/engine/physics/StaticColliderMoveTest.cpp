// A static collider that is moved is found at its new place after the next step, also when a
// query synced the world between its creation and the first step (wheels and drivers cast rays
// in frame updates), and when it is moved while its object is hidden and shown again.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace eng;
using namespace qhtest;

TEST(StaticColliderMove, AMovedStaticColliderIsWhereItsObjectIsAfterTheNextStep) {
    struct Case {
        const char* name;
        bool queryBeforeFirstStep;
        bool hiddenWhileMoved;
    };
    for (Case c : {Case{"stepped first", false, false}, Case{"queried before the first step", true, false},
                   Case{"moved while hidden", true, true}}) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Scene& s = *engine.Scenes().Active();
        GameObject* slab = MakeBox(s, "slab", {0, 0, 0}, {4, 1, 4});
        PhysicsWorld& world = s.System<PhysicsWorld>();
        RaycastHit hit;
        if (c.queryBeforeFirstStep) {
            EXPECT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit, 10));
        }
        world.Step(0.02f);
        if (c.hiddenWhileMoved) slab->SetActive(false);
        slab->transform().SetPosition({100, 0, 0});
        if (c.hiddenWhileMoved) slab->SetActive(true);
        world.Step(0.02f);
        EXPECT_TRUE(world.Raycast({100, 5, 0}, {0, -1, 0}, hit, 10)) << "at its new place";
        EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit, 10)) << "gone from the old one";
        // And again, a second move.
        slab->transform().SetPosition({-50, 0, 0});
        world.Step(0.02f);
        EXPECT_TRUE(world.Raycast({-50, 5, 0}, {0, -1, 0}, hit, 10));
    }
}
