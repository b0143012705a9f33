// The car placed in each showpiece of the real free-drive scene shows its callout on the HUD
// for a moment.
#include "tests/scenarios/FreeDriveFixture.h"

#include "engine/systems/ui/Text.h"
#include "game/freedrive/LandmarkCallout.h"

using namespace game;

TEST(LandmarkCallout, PlacingTheCarInEachPieceAnnouncesIt) {
    FreeDrive fd(-1, false);
    auto* callout = fd.Scene().FindObjectOfType<LandmarkCallout>();
    ASSERT_NE(callout, nullptr);
    ASSERT_TRUE(callout->text);
    fd.Run(0.5);
    EXPECT_EQ(callout->Announced(), 0) << "the spawn point is no showpiece";
    EXPECT_FALSE(callout->text->gameObject().ActiveInHierarchy());
    int announced = 0;
    for (const Landmark& m : callout->landmarks.Marks()) {
        SCOPED_TRACE(m.text);
        // The middle of the piece, above the water (the big jump's box reaches down into it).
        const eng::Vec3 inside{(m.min.x + m.max.x) / 2, std::max(m.min.y + 4, 8.0f), (m.min.z + m.max.z) / 2};
        fd.Teleport(inside);
        fd.Run(0.2);
        ++announced;
        EXPECT_EQ(callout->Announced(), announced);
        EXPECT_EQ(callout->Last(), m.text);
        EXPECT_TRUE(callout->text->gameObject().ActiveInHierarchy());
        EXPECT_EQ(callout->text->GetText(), m.text);
        fd.Run(LandmarkCallout::kShowSeconds + 0.2);
        EXPECT_FALSE(callout->text->gameObject().ActiveInHierarchy()) << "the callout goes after a moment";
        fd.Teleport({0, 4, 0});
        fd.Run(0.2);
    }
    EXPECT_EQ(announced, 3);
}
